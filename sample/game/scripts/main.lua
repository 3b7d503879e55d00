-- The sample game. The framework runs this script once, and then calls the functions it returns.

local events = require "events"
local home = require "home"
local hotkeys = require "hotkeys"
local safe_area = require "safe_area"
local tips = require "tips"

local main = {}

function main.start()
  print(("sample: started in frame %d after %.0f ms"):format(Time.frame, Time.sinceStartup * 1000))
  events.install()
  hotkeys.install()
  safe_area.install()
  tips.install()

  local application = GameEventHandler.Instance
  application:SetApplicationQuitCallback(function()
    print("sample: goodbye")
    application:CallApplicationQuit()
  end)

  home.open()
  Utils.HideGameLoading()
end

main.update = events.update

function main.pause(_, seconds)
  print(("sample: back after %.0f s"):format(seconds))
end

return main
