-- The calls: each member of a class alone, with one odd argument at a time; and members and
-- arguments at random, so that extremes meet. A frame follows each call that was accepted.

local arguments = require "arguments"
local instances = require "instances"

local RANDOM_CALLS_PER_SUBJECT = 20

local class_name, subject

local function try(action, ...)
  local ok, result = pcall(action, ...)
  if ok then return result end
end

local function invoke(member, self, ...)
  local owner = member.is_static and instances.class_table(class_name) or subject
  if not member.is_property then
    if member.is_static then return owner[member.name](...) end
    return owner[member.name](self, ...)
  end
  if #member > 0 then owner[member.name] = ... end
  return owner[member.name]
end

local function renew_subject()
  subject = subject and (try(instances.make, class_name) or subject)
end

local function start_afresh()
  instances.clear()
  renew_subject()
end

local function call(member, choices, wrong_self)
  local labels, values = {}, {}
  for i, choice in ipairs(choices) do labels[i] = choice[1] end
  announce(("%s.%s(%s)%s"):format(class_name, member.name, table.concat(labels, ", "),
                                  wrong_self and " on " .. wrong_self[1] or ""))
  if subject and not instances.is_usable(subject) then renew_subject() end
  for i, choice in ipairs(choices) do values[i] = try(choice[2], subject) end
  local self = subject
  if wrong_self then self = wrong_self[2]() end

  local repeats = 2
  local function run() return invoke(member, self, unpack(values, 1, #choices)) end
  function arguments.call_again()
    repeats = repeats - 1
    if repeats >= 0 then run() end
  end
  if pcall(run) then step() end
end

local function ordinary_choices(member)
  local choices = {}
  for i, type in ipairs(member) do choices[i] = arguments.of(type)[1] end
  return choices
end

local function vary_each(member, choices_of)
  for position, type in ipairs(member) do
    for _, choice in ipairs(choices_of(type)) do
      local choices = ordinary_choices(member)
      choices[position] = choice
      call(member, choices)
    end
  end
end

local function sweep(member)
  if #member > 0 then start_afresh() end
  -- Conversions are the same for every class that inherits the member.
  if not member.inherited then
    vary_each(member, function() return arguments.wrong end)
    if not member.is_static and not member.is_property then
      for _, wrong in ipairs(arguments.wrong) do call(member, ordinary_choices(member), wrong) end
    end
  end
  vary_each(member, arguments.of)
  call(member, ordinary_choices(member))
end

local function call_at_random(members)
  local member, choices = members[math.random(#members)], {}
  for i, type in ipairs(member) do
    local all = arguments.of(type)
    choices[i] = all[math.random(#all)]
  end
  call(member, choices)
end

local function members_of(name)
  local members, has_instances = {}, false
  local inherited = false
  while name do
    local facts = outline(name)
    for _, member in ipairs(facts.members) do
      member.inherited = inherited
      has_instances = has_instances or not member.is_static
      if not (inherited and member.is_static) then table.insert(members, member) end
    end
    name, inherited = facts.base, true
  end
  return members, has_instances
end

local function attack(name, rounds)
  class_name = name
  local members, has_instances = members_of(name)
  if has_instances then
    announce("the making of a " .. name)
    local why_not
    subject, why_not = instances.make(name)
    assert(subject or not why_not, why_not)
    step()
  end

  for _, member in ipairs(members) do sweep(member) end
  math.randomseed(1)
  for _ = 1, math.ceil(#members / 6) * rounds do
    start_afresh()
    for _ = 1, RANDOM_CALLS_PER_SUBJECT do call_at_random(members) end
    announce("a copy of the " .. name)
    pcall(function() SceneObject.Instantiate(subject.sceneObject, subject.transform.parent) end)
    step()
  end

  announce("the destroyed " .. name)
  pcall(Object.DestroyNow, subject)
  for _, member in ipairs(members) do
    if not member.is_static then pcall(invoke, member, subject) end
  end
  step()
end

-- A few classes at a time, which then act on each other: the time scale on an animation, say.
local function attack_together(names, seed)
  math.randomseed(seed)
  for _ = 1, 8 do
    instances.clear()
    local company = {}
    while #company < 8 do
      local name = names[math.random(#names)]
      local members, has_instances = members_of(name)
      announce("the making of a " .. name)
      local made = has_instances and try(instances.make, name) or nil
      if #members > 0 then table.insert(company, { name, made, members }) end
    end
    for _ = 1, 100 do
      local one = company[math.random(#company)]
      class_name, subject = one[1], one[2]
      call_at_random(one[3])
      one[2] = subject
    end
  end
end

return { attack = attack, attack_together = attack_together }
