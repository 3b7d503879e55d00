-- The island's 3D scene: loading it, and what can be done in it.

local events = require "events"

local SCENE = "Island"
local SCENE_PATH = "Scene/Island/Scene/Island.scene"
local BEAM_FLIGHT, REVEAL_SECONDS = 0.3, 1.8

local World = {}
World.__index = World

-- Calls `on_loaded` with the world, or with nil.
function World.load(on_loaded)
  -- Loading a scene leaves its meshes and materials out; loading it as an asset does not.
  events.load(SCENE_PATH, function(content)
    if not content then return on_loaded(nil) end
    local scenes = SceneObject.Find("/GameRoot"):GetOrAddComponent(SceneManagers)
    scenes:SetCallBack(function()
      local root = SceneObject.Find("/World")
      on_loaded(setmetatable({
        scenes = scenes,
        root = root,
        camera = root:FindChild("Camera"):GetComponent(Camera),
        actor = root:FindChild("Actor"):GetComponent(NavMeshAgentMoveHandler),
        goal = root:FindChild("Goal").transform.position,
      }, World))
    end)
    scenes:LoadScene(SCENE, true)
  end)
end

function World:unload()
  self.scenes:SetCallBack(nil)
  self.scenes:UnloadSceneAsync(SCENE)
end

-- The point of land or sea under the pointer.
function World:pointed_at()
  local hit = Physics.Raycast(self.camera:ScreenPointToRay(Input.mousePosition), math.huge,
                              self.camera.cullingMask)
  return hit and hit.point
end

function World:actor_at_goal()
  return Vector3.Distance(self.actor.transform.position, self.goal) < 2
end

-- The lighthouse shines on the chest, which bursts into sparks.
function World:reveal_treasure(on_revealed)
  local lamp = self.root:FindChild("Land/Lighthouse/Lamp").transform
  local chest = self.root:FindChild("Land/Chest").transform
  local function spawn(name, parent)
    return SceneObject.Instantiate(ResourceManager.Load("Effect/" .. name .. ".prefab"), parent)
  end

  local beam = spawn("Beam", self.root.transform)
  beam:GetComponent(ConnectEffect):Set(chest, lamp, 0.7, 0.35, true, 0.5, BEAM_FLIGHT, Ease.OutQuad)
  events.after(BEAM_FLIGHT, function()
    spawn("Sparks", chest).transform.localPosition = Vector3(0, 0.8, 0)
    self.camera:GetComponent(CameraShake):Play(0.8, 40, 2.5, true)
  end)
  events.after(REVEAL_SECONDS, function()
    Object.Destroy(beam)
    on_revealed()
  end)
end

-- A new texture with the view as it is now, out of focus.
function World:blurred_view()
  local blur = self.root:FindChild("Camera/Blur"):GetComponent(SimpleBlurEffect)
  local screen = self.camera.pixelRect
  blur.destinations = RenderTexture.New(math.ceil(screen.width / 4), math.ceil(screen.height / 4))
  blur:GetComponent(Camera):Render()
  return blur.destinations
end

return World
