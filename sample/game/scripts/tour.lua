-- Leads through the screens in turn. Each says when it has shown what it is for, and the tour then
-- offers the way on.

local View = require "view"

local STOPS = { "bag", "chat", "island" }

local tour = {}
local running, offer = false, nil

function tour.start(on_finished)
  local function visit(number)
    if offer then offer:close() end
    offer, running = nil, number <= #STOPS
    if not running then return on_finished() end
    require(STOPS[number] .. ".screen").open(function() visit(number + 1) end)
  end
  visit(1)
end

-- `close` closes the screen that has been seen. Outside a tour this does nothing.
function tour.seen(close)
  if not running or offer then return end
  offer = View.open("Tour")
  offer:on_click("SafeArea/Corner/NextButton", close)
end

return tour
