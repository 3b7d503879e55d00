-- The island: an actor walks round the rocks to wherever you click, and finds a treasure once.

local View = require "view"
local World = require "island.world"
local tour = require "tour"

local screen = {}

local function show_treasure(world, on_taken)
  local dialog = View.open("Treasure")
  local backdrop = world:blurred_view()
  dialog:find("Backdrop", UITexture).mainTexture = backdrop
  dialog:on_click("TakeButton", function()
    print("sample: the treasure is taken")
    dialog:close()
    Object.Destroy(backdrop)
    on_taken()
  end)
end

local function show(world, on_closed)
  local view = View.open("Island")
  local buttons = view:find("Buttons")
  local found, revealing = false, false

  local function close()
    view:close()
    world:unload()
    print("sample: the island is closed")
    on_closed()
  end

  local name = view:find("Name", Hud)
  name.target = world.actor.transform
  name.gameCamera = world.camera
  name.uiCamera = SceneObject.Find("/GameRoot/UIRoot/UICamera")

  local animator = world.actor:GetComponent(Animator)
  function world.actor.onStart() animator:Play("Walk") end
  function world.actor.onFinish()
    animator:Play("Idle")
    print("sample: the actor arrived")
    if found or not world:actor_at_goal() then return buttons:SetActive(true) end

    found, revealing = true, true
    buttons:SetActive(false)
    view:find("Buttons/WalkButton"):SetActive(false)
    world:reveal_treasure(function()
      show_treasure(world, function()
        revealing = false
        buttons:SetActive(true)
        view.object:SetActive(true)
        tour.seen(close)
      end)
      view.object:SetActive(false)
    end)
  end

  view:on_click("Ground", function()
    local point = world:pointed_at()
    if point and not revealing then world.actor:SetDestination(point) end
  end)
  view:on_click("Buttons/WalkButton", function()
    buttons:SetActive(false)
    world.actor:SetDestination(world.goal)
  end)
  view:on_click("Buttons/CloseButton", close)
end

function screen.open(on_closed)
  World.load(function(world)
    if not world then return on_closed() end
    print("sample: the island has loaded")
    show(world, on_closed)
  end)
end

return screen
