-- Makes an instance of a class, as a script would come by one.

local instances = {}

local TEMPLATE = "UI/Thing.prefab"

function instances.is_usable(instance)
  return instance ~= nil and not tostring(instance):find("^a destroyed")
end

function instances.template()
  return ResourceManager.Load(TEMPLATE)
end

local function add_child(parent, name, type)
  local object = SceneObject.New(name, parent)
  object.layer = 5
  return object:AddComponent(type)
end

local surroundings = {}

-- An object with widgets under it and a scroll view over it, as many components look for.
local function scene_object()
  local panel = add_child(SceneObject.Find("/GameRoot/UIRoot"), "View", UIPanel)
  panel.clipping = "SoftClip"
  panel.sceneObject:AddComponent(LoopScrollView)
  table.insert(surroundings, panel.sceneObject)
  local object = SceneObject.New("Subject", panel.transform)
  object.layer = 5
  object:AddComponent(BoxCollider).size = { 400, 400, 0 }
  object:AddComponent(UIDragScrollView)
  add_child(object, "Thing", UITexture).mainTexture = Texture.white
  add_child(object, "Body", UILabel).text = "Body"
  return object
end

-- Destroys the scene objects made so far.
function instances.clear()
  for _, object in ipairs(surroundings) do pcall(Object.DestroyNow, object) end
  surroundings = {}
end

local function like(type)
  return function() return instances.make(type) end
end

local function asset(path, type)
  return function()
    local loaded = assert(ResourceManager.Load(path), path)
    return type and loaded:GetComponent(type) or loaded
  end
end

local function copy_of(path, type)
  return function()
    return SceneObject.Instantiate(asset(path)(), scene_object().transform):GetComponent(type)
  end
end

local function beside(other, type)
  return function() return instances.make(other).sceneObject:GetOrAddComponent(type) end
end

-- A component with these properties. A function among them gives the value, from the component.
local function component(type, properties)
  return function()
    local made = scene_object():GetOrAddComponent(type)
    for name, value in pairs(properties or {}) do
      made[name] = _G.type(value) == "function" and value(made) or value
    end
    return made
  end
end

local function child(name, type)
  return function(parent) return parent.sceneObject:FindChild(name):GetComponent(type) end
end

local function filled_list(type, arranger_property, arranger_type)
  return function()
    local list = component(type, { ItemGameObject = instances.template })()
    local view = list.transform.parent.sceneObject
    list.ScrollView, list.ScrollViewPanel = view, view
    list[arranger_property] = add_child(view, "Content", arranger_type)
    list:InitScroll(30, function() end)
    for _ = 1, 3 do step() end
    return list
  end
end

local function on_ground(type)
  return function()
    instances.make("NavMeshSurface")
    local walker = SceneObject.New("Walker")
    table.insert(surroundings, walker)
    local agent = walker:AddComponent(NavMeshAgent)
    step()
    agent:SetDestination({ 1, 0, 1 })
    return walker:GetOrAddComponent(type)
  end
end

-- For the classes that have no `Instance` or plain `New` and are no plain component or record, and
-- for those that do little until they are set up. One that gives nil says that the host has none.
local recipes = {
  AsyncOperation = like("SceneOperation"),
  ClipPlayer = like("Animator"),
  Collider = like("BoxCollider"),
  Component = like("UISprite"),
  LabelSpacingAdjust = like("ButtonLabelSpacingAdjust"),
  LoopGridControl = like("VerticalLoopGridControl"),
  LoopList = like("VerticalLoopTableControl"),
  Object = like("SceneObject"),
  Renderer = like("MeshRenderer"),
  Ribbon = like("TrailRenderer"),
  UIArranger = like("UIGrid"),
  UIBasicSprite = like("UISprite"),
  UIRect = like("UIWidget"),
  UIRenderQueueProxy = like("UIEffectRenderQueue"),

  AnimationClip = asset("Model/Actor/Anim/Walk.anim"),
  AnimatorController = asset("Model/Actor/Actor.controller"),
  AnimatorOverrideController = asset("Model/Actor/Other.overridecontroller"),
  BitmapFont = asset("UI/Digits.fnt"),
  TextAsset = asset("Config/News.txt"),
  UIAtlas = asset("Atlas/Finds.prefab", "UIAtlas"),
  UIFont = asset("Font/ChatFont.prefab", "UIFont"),

  ConnectEffect = copy_of("Effect/Beam.prefab", "ConnectEffect"),
  FloatTipText = copy_of("UI/FloatTips.prefab", "FloatTipText"),
  MeshRenderer = copy_of("Effect/Beam.prefab", "MeshRenderer"),
  ParticleSystem = copy_of("Effect/Sparks.prefab", "ParticleSystem"),

  Animation = component("Animation", { clip = like("AnimationClip") }),
  Animator = component("Animator", { controller = like("AnimatorOverrideController") }),
  MirelJoystick = component("MirelJoystick", { bg = like("UISprite"), thumb = like("UISprite") }),
  SkinnedMeshRenderer = component("SkinnedMeshRenderer",
                                  { sharedMesh = like("Mesh"), sharedMaterial = like("Material") }),
  UILabel = component("UILabel", { text = "[url=1]A #1_00[/url] text that wraps" }),
  UIPageGroup = component("UIPageGroup", { Atlas = like("UIAtlas") }),
  UIProgressBar = component("UIProgressBar", { foregroundWidget = child("Thing", "UITexture") }),
  UIScrollBar = component("UIScrollBar", { foregroundWidget = child("Thing", "UITexture") }),
  UISlider = component("UISlider", { foregroundWidget = child("Thing", "UITexture") }),
  UISprite = component("UISprite", { atlas = like("UIAtlas"), spriteName = "Fish" }),
  UITexture = component("UITexture", { mainTexture = like("Texture") }),
  VideoPlayer = component("VideoPlayer", { url = "Thing" }),

  AnimationClipCtrl = beside("Animator", "AnimationClipCtrl"),
  AttachCameraHandler = beside("Camera", "AttachCameraHandler"),
  EmojiAnimationController = beside("UILabel", "EmojiAnimationController"),
  ParticleScaler = beside("ParticleSystem", "ParticleScaler"),
  RenderObjectHandler = beside("MeshRenderer", "RenderObjectHandler"),
  TweenSprite = beside("UISprite", "TweenSprite"),
  UIBoneRenderQueue = beside("MeshRenderer", "UIBoneRenderQueue"),
  UICamera = beside("Camera", "UICamera"),
  UIEffectRenderQueue = beside("ParticleSystem", "UIEffectRenderQueue"),

  HorizontalLoopGridControl = filled_list("HorizontalLoopGridControl", "Grid", UIGrid),
  VerticalLoopGridControl = filled_list("VerticalLoopGridControl", "Grid", UIGrid),
  VerticalLoopTableControl = filled_list("VerticalLoopTableControl", "Table", UITable),

  NavMeshAgent = on_ground("NavMeshAgent"),
  NavMeshAgentMoveHandler = on_ground("NavMeshAgentMoveHandler"),
  NavMeshSurface = function()
    local ground = SceneObject.New("Ground")
    table.insert(surroundings, ground)
    ground:AddComponent(BoxCollider).size = { 4, 0.1, 4 }
    return ground:AddComponent(NavMeshSurface)
  end,

  AudioClip = function()
    local file = FileHandler.CreateByte("voice.amr")
    file:WriteByte("#!AMR\n" .. ("\60"):rep(320))
    file:Close()
    return (select(2, AudioRecord.Instance:GetClipAmr("voice.amr")))
  end,
  ByteArray = function() return ByteArray.New("bytes") end,
  FileHandler = function() return FileHandler.CreateByte("file") end,
  Font = function() return Font.default end,
  Material = function() return Material.New(instances.make("Shader")) end,
  Mesh = function() return Mesh.New("Box") end,
  RequestLoadingTip = function()
    RequestLoadingTip.Setup()
    return assert(SceneObject.Find("/GameRoot"):GetComponentInChildren(RequestLoadingTip, true))
  end,
  RenderTexture = function() return RenderTexture.New(8, 8) end,
  SceneObject = scene_object,
  SceneOperation = function() return Scenes.LoadAsync("Thing", true) end,
  ScriptEvent = function() return SocketManager.Instance.OnHaError end,
  Shader = function() return Shader.Find("Unlit/Texture") end,
  Texture = function() return Texture.New(8, 8) end,
  Transform = function() return scene_object().transform end,
  WebCamDevice = function() return WebCamTextureHelper.WebCamDevices[1] end,
  WebCamTexture = function() return WebCamTextureHelper.GetNewWebCamTexture(8, 8, false, 30) end,
  WebRequest = function() return WWWRequest.Instance:Get("http://host.invalid/") end,
}

function instances.class_table(name)
  local class = _G
  for key in name:gmatch("[^.]+") do class = class[key] end
  return class
end

-- Nil and the reason when nothing here knows how.
function instances.make(name)
  if recipes[name] then return recipes[name]() end
  local class, facts = instances.class_table(name), outline(name)
  if class.Instance then return class.Instance end
  if facts.is_component then return component(name)() end
  if class.New then return class.New() end
  return facts.record, "tests/system/hostile/instances.lua has no recipe for a " .. name
end

return instances
