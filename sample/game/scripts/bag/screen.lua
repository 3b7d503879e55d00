-- A bag of 100,000 finds, in rows or in columns. Only the few in view exist as objects: the grid
-- hands each one that it recycles to `fill`.

local View = require "view"
local tour = require "tour"

local COUNT = 100000
local FAR_ITEM = 76543
local KINDS = { "Fish", "Shell", "Anchor", "Gem", "Starfish", "Bottle", "Coin" }
local PLAIN, MARKED = "#1B3548", "#159E90"

-- The two ways to lay the bag out. `show` scrolls to an item, counted from 1.
local ROWS = {
  path = "Card/Rows",
  type = VerticalLoopGridControl,
  turn_text = "Sideways",
  show = function(grid, index) grid:ShowItemCenter(index - 1, 0) end,
}
local COLUMNS = {
  path = "Card/Columns",
  type = HorizontalLoopGridControl,
  turn_text = "Upright",
  show = function(grid, index) grid:ShowItemCenter(index - 1 + grid.MaxPerLine) end,
}

local screen = {}

function screen.open(on_closed)
  local view = View.open("Bag")
  local jump, top = view:find("Card/Jump"), view:find("Card/Top")
  local layout, grid, sought

  local function close()
    view:close()
    on_closed()
  end

  local function fill(item, index)
    item:FindChild("Tile"):GetComponent(UISprite).color = index == FAR_ITEM and MARKED or PLAIN
    item:FindChild("Icon"):GetComponent(UISprite).spriteName = KINDS[index % #KINDS + 1]
    item:FindChild("Number"):GetComponent(UILabel).text = tostring(index)
    if index == sought then
      sought = nil
      top:SetActive(true)
      print("sample: the bag shows item " .. index)
      tour.seen(close)
    end
  end

  local function lay_out(chosen)
    layout, grid = chosen, view:find(chosen.path, chosen.type)
    for _, each in ipairs({ ROWS, COLUMNS }) do view:find(each.path):SetActive(each == chosen) end
    view:find("Card/Turn/Label", UILabel).text = chosen.turn_text

    -- A grid makes its items a moment after it is first counted, and cannot jump until then.
    top:SetActive(false)
    jump:SetActive(grid.HasInit)
    grid:SetInitCallBack(function() jump:SetActive(true) end)
    grid:InitScroll(COUNT, fill)
  end

  view:on_click("Card/Jump", function()
    sought = FAR_ITEM
    layout.show(grid, FAR_ITEM)
    if sought then grid:ResetItems() end -- it was in view already
  end)
  view:on_click("Card/Top", function()
    layout.show(grid, 1)
    top:SetActive(false)
  end)
  view:on_click("Card/Turn", function() lay_out(layout == ROWS and COLUMNS or ROWS) end)
  view:on_click("Card/Close", close)

  view:find("Card/Status", UILabel).text = "100,000 finds"
  lay_out(ROWS)
end

return screen
