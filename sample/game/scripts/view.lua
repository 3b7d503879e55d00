-- One screen: a copy of a template under the UI root, with its events, until it is closed.

local events = require "events"
local safe_area = require "safe_area"

local View = {}
View.__index = View

function View.open(name)
  local template = assert(ResourceManager.Load("UI/" .. name .. ".prefab"))
  local object = UITools.AddChild(SceneObject.Find("/GameRoot/UIRoot"), template)
  safe_area.keep(object)
  return setmetatable({ object = object, event_ids = {} }, View)
end

-- The element at a path, or its component of a type.
function View:find(path, type)
  local element = assert(self.object:FindChild(path), path)
  return type and element:GetComponent(type) or element
end

-- Calls `action` with the values of each event of that type. An element has one such listener.
function View:on(path, event_type, action)
  local id = events.listen(function(_, ...) return action(...) end)
  table.insert(self.event_ids, id)
  local handler = self:find(path):GetOrAddComponent(UIEventHandler)
  handler:SetEventID(id)
  handler:AddEventType(event_type)
end

function View:on_click(path, action)
  self:on(path, events.CLICK, action)
end

function View:close()
  for _, id in ipairs(self.event_ids) do events.forget(id) end
  safe_area.forget(self.object)
  self.object:SetActive(false)
  Object.Destroy(self.object)
end

return View
