-- The first screen, from which the others open.

local View = require "view"
local events = require "events"
local greeting = require "greeting"
local hotkeys = require "hotkeys"
local tips = require "tips"
local tour = require "tour"

local MENU = "SafeArea/Menu/"

local home = {}

function home.open()
  local view = View.open("Home")
  local news = view:find(MENU .. "News", UILabel)

  local version = select(4, Utils.GetResVersion())
  view:find(MENU .. "Version", UILabel).text = "Content version " .. version
  print("sample: running version " .. version)

  events.load("Config/News.txt", function(file)
    if file and Utils.IsObjectExist(news) then news.text = file.text end
  end)

  local function greet()
    tips.show(greeting)
    print("sample: " .. greeting)
  end
  view:on_click(MENU .. "GreetButton", greet)
  hotkeys.bind(KeyCode.H, function()
    if view.object.activeSelf then greet() end
  end)
  view:on_click(MENU .. "QuitButton", Utils.ExitGame)

  -- Each of these modules has `open(on_closed)`.
  for button, screen in pairs({ BagButton = "bag", ChatButton = "chat", IslandButton = "island" }) do
    view:on_click(MENU .. button, function()
      view.object:SetActive(false)
      require(screen .. ".screen").open(function() view.object:SetActive(true) end)
    end)
  end

  view:on_click("SafeArea/Corner/TourButton", function()
    view:find("SafeArea/Corner"):SetActive(false)
    view.object:SetActive(false)
    tour.start(function() view.object:SetActive(true) end)
  end)
end

return home
