-- The harbour's chat: lines of any height in a recycling table, sent and received by the gateway.

local History = require "chat.history"
local View = require "view"
local events = require "events"
local link = require "chat.link"
local tour = require "tour"

local WAVE = "#GAhoy!#n 你好 #1#3"
local OTHERS, OWN = "#1B3548", "#125A5A"
local TALLEST_LINE = 400

local player_name = "Sailor " .. Utils.NewGuid():sub(1, 4)

-- The gateway runs beside the server of the static configuration.
local function gateway_host()
  local authority = Utils.GetStaticConfigUrl():match("://([^/]*)") or ""
  return authority:match("^%[(.*)%]") or authority:match("^[^:]*")
end

local screen = {}

function screen.open(on_closed)
  local view = View.open("Chat")
  local list = view:find("Card/Lines", VerticalLoopTableControl)
  local input = view:find("Card/Input", UIInput)
  local delivered = view:find("Card/Delivered")
  local history = History.new()

  local function close()
    -- The link still reports that it has closed.
    link.on_line, link.on_state = function() end, function() end
    link.close()
    view:close()
    on_closed()
  end

  local function fill(item, index)
    local line = history[index]
    item:FindChild("Bubble"):GetComponent(UISprite).color = line.sender == player_name and OWN
      or OTHERS
    item:FindChild("Sender"):GetComponent(UILabel).text = line.sender
    item:FindChild("Text"):GetComponent(EmojiAnimationController):SetEmojiText(line.markup)
  end

  -- Nobody knows where the end is until the lines before it are measured: go past it, then back.
  local function show_last_line()
    if not list.HasInit then return end
    list.ScrollView:MoveRelative(Vector3(0, #history * TALLEST_LINE, 0))
    list.ScrollView:SetDragAmount(0, 1)
  end

  function link.on_line(sender, text)
    local scroll, count = list.ScrollView, #history
    local reading_back = scroll.isDragging or scroll.dragAmount.y < 0.98
    local line = history:add(sender, text)
    local own = line.sender == player_name
    list:ChangeCount(#history)
    if own or not reading_back or #history < count then show_last_line() end
    if own then delivered:SetActive(true) end
    print("sample: chat got " .. line.text)
    if own then tour.seen(close) end
  end

  function link.on_state(state, reason)
    view:find("Card/Status", UILabel).text = reason and state .. ": " .. reason or state
    view:find("Card/Wave"):SetActive(state == "online")
  end

  local function send(text)
    delivered:SetActive(false)
    return text:find("%S") and link.send(player_name, text)
  end
  local function send_input()
    if send(input.value) then input.value = "" end
  end

  view:on("Card/Input", events.SUBMIT, send_input)
  view:on_click("Card/Send", send_input)
  view:on_click("Card/Wave", function() send(WAVE) end)
  view:on_click("Card/Delivered", function() delivered:SetActive(false) end)
  view:on_click("Card/Close", close)

  list:SetInitCallBack(show_last_line)
  list:InitScroll(#history, fill)
  link.connect(gateway_host())
end

return screen
