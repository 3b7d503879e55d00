-- The framework reports UI events, loaded assets and the like through one function, each under an
-- id that the script chose. This module hands the ids out and routes the reports.

local events = {}

events.SUBMIT, events.CLICK, events.PRESS = 1, 2, 5

local listeners = {}
local last_id = 0

function events.install()
  Utils.SetGlobalEventHanlder(function(id, ...)
    local listener = listeners[id]
    if listener then return listener(...) end
  end)
end

-- A new id whose reports go to `listener`, until it is forgotten.
function events.listen(listener)
  last_id = last_id + 1
  listeners[last_id] = listener
  return last_id
end

function events.forget(id)
  listeners[id] = nil
end

-- Loads in the background; `on_loaded` gets the asset, or nil.
function events.load(path, on_loaded)
  local id
  id = events.listen(function(_, asset)
    events.forget(id)
    on_loaded(asset)
  end)
  ResourceManager.LoadAsync(id, path, 100)
end

local timers = {}

-- Calls `action` once, after that much game time.
function events.after(seconds, action)
  table.insert(timers, { left = seconds, action = action })
end

function events.update(seconds)
  for i = #timers, 1, -1 do
    local timer = timers[i]
    timer.left = timer.left - seconds
    if timer.left <= 0 then table.remove(timers, i).action() end
  end
end

return events
