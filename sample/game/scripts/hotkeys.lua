-- The framework reports all watched keys through one function. This module routes them by key.

local hotkeys = {}

local actions = {}

function hotkeys.install()
  HotkeyHandler.Instance:SetKeyDownCallback(function(keys)
    for i = 0, keys.Count - 1 do actions[keys[i]]() end
  end)
end

-- Calls `action` whenever that key goes down, in place of the key's earlier action.
function hotkeys.bind(key, action)
  actions[key] = action
  HotkeyHandler.Instance:AddHotKey(key)
end

return hotkeys
