#include "script/binding/prelude.h"

#include <lua.hpp>
#include <string_view>

namespace skiff {
namespace {

constexpr std::string_view kValueTypes = R"lua(
local setmetatable, type, sqrt = setmetatable, type, math.sqrt

-- Spells `pattern` out for each key, with "#" standing for the key.
local function each(keys, pattern, separator)
  local parts = {}
  for i, key in ipairs(keys) do parts[i] = pattern:gsub("#", key) end
  return table.concat(parts, separator or ", ")
end

-- The operators are generated so that each is straight-line code.
local function value_type(name, keys, last_default)
  local function make(pattern) return "setmetatable({" .. each(keys, "# = " .. pattern) .. "}, T)" end
  local T = {}
  T.__index = T
  assert(loadstring(table.concat({
    "local T, setmetatable, type, tostring = ...",
    "function T.New(" .. each(keys, "#") .. ")",
    "  " .. keys[#keys] .. " = " .. keys[#keys] .. " or " .. (last_default or 0),
    "  return " .. make("# or 0") .. " end",
    "function T.__add(p, q) return " .. make("p.# + q.#") .. " end",
    "function T.__sub(p, q) return " .. make("p.# - q.#") .. " end",
    "function T.__unm(p) return " .. make("-p.#") .. " end",
    "function T.__div(p, n) return " .. make("p.# / n") .. " end",
    "function T.__mul(p, q)",
    "  if type(p) == 'number' then p, q = q, p end",
    "  if type(q) == 'number' then return " .. make("p.# * q") .. " end",
    "  return " .. make("p.# * q.#") .. " end",
    "function T.__eq(p, q) return " .. each(keys, "p.# == q.#", " and ") .. " end",
    "function T.__tostring(p) return '(' .. " .. each(keys, "tostring(p.#)", " .. ', ' .. ") .. " .. ')' end",
    "function T.Dot(p, q) return " .. each(keys, "p.# * q.#", " + ") .. " end",
    "function T.Lerp(p, q, t)",
    "  t = t < 0 and 0 or t > 1 and 1 or t",
    "  return " .. make("p.# + (q.# - p.#) * t") .. " end",
  }, "\n"), "=" .. name))(T, setmetatable, type, tostring)
  _G[name] = setmetatable(T, {__call = function(_, ...) return T.New(...) end})
  return T
end

local function vector_type(name, keys)
  local T = value_type(name, keys)
  function T.Length(v) return sqrt(T.Dot(v, v)) end
  function T.Distance(p, q) return T.Length(T.__sub(p, q)) end
  function T.Normalized(v)
    local length = T.Length(v)
    return length > 1e-6 and T.__div(v, length) or T.New()
  end
  return T
end

vector_type("Vector2", {"x", "y"})
vector_type("Vector4", {"x", "y", "z", "w"})
value_type("Color", {"r", "g", "b", "a"}, 1)
value_type("Rect", {"x", "y", "width", "height"})
local Vector3 = vector_type("Vector3", {"x", "y", "z"})
local Quaternion = value_type("Quaternion", {"x", "y", "z", "w"}, 1)

function Vector3.Cross(p, q)
  return Vector3.New(p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x)
end

-- Times a rotation: that one and then this one. Times a vector: the vector turned.
function Quaternion.__mul(p, q)
  if not q.w then
    local twice = Vector3.Cross(p, q) * 2
    return twice * p.w + Vector3.Cross(p, twice) + q
  end
  return Quaternion.New(p.w * q.x + p.x * q.w + p.y * q.z - p.z * q.y,
                        p.w * q.y + p.y * q.w + p.z * q.x - p.x * q.z,
                        p.w * q.z + p.z * q.w + p.x * q.y - p.y * q.x,
                        p.w * q.w - p.x * q.x - p.y * q.y - p.z * q.z)
end
)lua";

// Native code, unverified bytecode and the insides of C functions all reach raw memory.
constexpr std::string_view kRestrictions = R"lua(
package.preload.ffi, package.loaded.ffi, package.loadlib, debug.getregistry = nil
for _, name in ipairs({"string.buffer", "jit.util", "jit.profile"}) do package.preload[name] = nil end
package.loaders = {package.loaders[1]}

local load, getinfo, setupvalue = load, debug.getinfo, debug.setupvalue
function _G.load(chunk, name, _, environment) return load(chunk, name, "t", environment) end
loadstring = _G.load
function debug.setupvalue(f, ...)
  if getinfo(f, "S").what ~= "C" then return setupvalue(f, ...) end
end
)lua";

// Members are looked up in Lua, so that a method call costs one C call rather than two.
constexpr std::string_view kClasses = R"lua(
local error, rawget, rawset, tostring = error, rawget, rawset, tostring

local function make_class(name, members, getters, setters)
  local class = _G
  for step in name:gmatch("[^.]+") do
    if not rawget(class, step) then rawset(class, step, {}) end
    class = rawget(class, step)
  end
  for key, member in pairs(members) do rawset(class, key, member) end
  if getmetatable(class) then return class end

  return setmetatable(class, {
    __index = function(_, key)
      local get = getters[key]
      if get then return get(class) end
    end,
    __newindex = function(_, key, value)
      local set = setters[key]
      if set then return set(class, value) end
      rawset(class, key, value)
    end,
    __call = function(_, ...)
      if not members.New then error(name .. " has no constructor", 2) end
      return members.New(...)
    end,
    __tostring = function() return name end,
  })
end

local function make_metatable(name, methods, getters, setters, collect, describe)
  return {
    __index = function(self, key)
      local method = methods[key]
      if method then return method end
      local get = getters[key]
      if get then return get(self) end
      if type(key) == "number" and methods.Item then return methods.Item(self, key) end
      error(name .. " has no member '" .. tostring(key) .. "'", 2)
    end,
    __newindex = function(self, key, value)
      local set = setters[key]
      if set then return set(self, value) end
      error(name .. " has no property '" .. tostring(key) .. "'", 2)
    end,
    __gc = collect,
    __tostring = describe,
    __metatable = name,
  }
end

return make_class, make_metatable
)lua";

void Run(lua_State* lua, std::string_view code, int results) {
  if (luaL_loadbuffer(lua, code.data(), code.size(), "=binding") != 0) lua_error(lua);
  lua_call(lua, 0, results);
}

}  // namespace

void RunPrelude(lua_State* lua) {
  Run(lua, kValueTypes, 0);
  Run(lua, kRestrictions, 0);
  Run(lua, kClasses, 2);
}

}  // namespace skiff
