-- The arguments to try, by the type of the parameter. Each is {label, make}: `make` gets the
-- subject, the instance under attack, and runs anew for each call.
--
-- Any text may be taken for a path or a host. So none may be absolute, lead upwards or read as an
-- address, and what a call gives back is never passed on as text.

local instances = require "instances"

local arguments = {}

local function plain(value, label)
  return { label or tostring(value), function() return value end }
end

local function plains(...)
  local list = {}
  for i, value in ipairs({ ... }) do list[i] = plain(value) end
  return list
end

local function object_of(subject)
  return getmetatable(subject) == "SceneObject" and subject or subject.sceneObject
end

local function destroyed()
  local object = SceneObject.New("Gone")
  Object.DestroyNow(object)
  return object
end

local cycle = {}
cycle[1], cycle.x = cycle, cycle

arguments.wrong = {
  plain(nil), plain(true), plain(-1.5), plain("text"), plain({}, "{}"), plain(cycle, "cycle"),
  plain(function() end, "function"), plain(coroutine.create(print), "coroutine"),
  plain(newproxy(), "foreign userdata"), plain(Vector3, "a class"), { "destroyed", destroyed },
  plain(ByteArray.New(""), "an empty ByteArray"),
}

local function vectors(class)
  local list = {}
  for i, part in ipairs({ 1, 0, -1, 1e-40, 1e9, 3e38, -3e38, 0 / 0 }) do
    list[i] = plain(class.New(part, part, part, part))
  end
  return list
end

local function callback(label, act)
  return { label, function(subject) return function() return act(subject) end end }
end

-- The first of each list is an ordinary value.
local by_type = {
  boolean = plains(true, false),
  integer = plains(2, 0, 1, -1, 70000, 2 ^ 31 - 1, -2 ^ 31, 2 ^ 32 - 1, 2 ^ 53),
  number = plains(0.5, 0, -1, 1e-40, 1e9, 3e38, -3e38, 1 / 0, 0 / 0),
  string = {
    plain("Thing"), plain("", '""'), plain("UI/Thing.prefab"), plain("UILabel"), plain("_Color"),
    plain("http://host.invalid/x?%s{}"), plain('{"type": "x", "code": [], "data": {}}'),
    plain("x\0\255\192[url=[b]#1_0#\n\237\160", "malformed text"),
    plain(("x"):rep(70000), "long text"),
  },
  ["function"] = {
    callback("function", function() end),
    callback("failing function", function() error("on purpose") end),
    callback("function with an odd result", function() return cycle end),
    callback("function that destroys", function(subject) Object.DestroyNow(object_of(subject)) end),
    callback("function that calls again", function() return arguments.call_again() end),
  },
  table = { plain({}, "{}"), plain({ 1, "x", {}, x = 3e38 }, "mixed table") },
  ["table|string"] = plains("UITexture", "Transform", "Component", "Texture", "Utils", "KeyCode"),
  Color = vectors(Color), Quaternion = vectors(Quaternion), Rect = vectors(Rect),
  Vector2 = vectors(Vector2), Vector3 = vectors(Vector3), Vector4 = vectors(Vector4),
}

local function instances_of(type)
  local kept
  local function another()
    if not instances.is_usable(kept) then kept = instances.make(type) end
    return kept
  end
  return {
    { "a " .. type, another },
    { "itself", function(subject) return subject end },
    { "its object", object_of },
    { "its child", function(subject) return object_of(subject):FindChild("Thing") end },
    { "its parent", function(subject) return object_of(subject).transform.parent.sceneObject end },
    { "a template", instances.template },
    { "a dying " .. type, function()
      local instance = another()
      pcall(Object.Destroy, instance)
      return instance
    end },
  }
end

local function tables_of(item_type, key)
  local list = {}
  for i, item in ipairs(arguments.of(item_type)) do
    list[i] = { "{" .. item[1] .. "}", function(subject)
      local value = item[2](subject)
      return key and { [key] = value } or { value, value }
    end }
  end
  table.insert(list, plain({}, "{}"))
  return list
end

-- For a type such as "{origin: Vector3, direction: Vector3}".
local function records_of(fields)
  local list = {}
  for i = 1, 8 do
    list[i] = { "record " .. i, function(subject)
      local record = {}
      for name, type in fields:gmatch("(%w+)%??: ([%w.]+)") do
        local choices = arguments.of(type)
        record[name] = choices[(i - 1) % #choices + 1][2](subject)
      end
      return record
    end }
  end
  return list
end

local function joined(types)
  local list = {}
  for type in types:gmatch("[^|]+") do
    for _, choice in ipairs(arguments.of(type)) do table.insert(list, choice) end
  end
  return list
end

local function choices_for(type)
  if type == "nil" then return { plain(nil) } end
  if type:find("?$") then return joined(type:sub(1, -2) .. "|nil") end
  if type:find("^{.*}$") then return records_of(type) end
  if type:find("^table<") then
    return tables_of(type:match(", (.*)>"), type:find("^table<string") and "Thing")
  end
  if type:find("|") then return joined(type) end
  if type:find("%[%]$") then return tables_of(type:sub(1, -3)) end
  if type == "userdata" then return instances_of("Object") end
  if type == "any" or type == "..." then return joined("string|number|SceneObject|function") end

  local facts = assert(outline(type), "no arguments are known for the type " .. type)
  if not facts.values then return instances_of(type) end
  local values = facts.values
  return plains(values[#values], unpack(values, 1, math.min(#values - 1, 12)))
end

function arguments.of(type)
  by_type[type] = by_type[type] or choices_for(type)
  return by_type[type]
end

return arguments
