-- What floats above every screen: short messages, and the overlay for waiting requests.

local tips = {}

local stack

function tips.install()
  local root = SceneObject.Find("/GameRoot/UIRoot/UITipsRoot")
  local object = UITools.AddChild(root, ResourceManager.Load("UI/FloatTips.prefab"))
  stack = object:GetComponent(FloatTipText)
  RequestLoadingTip.Setup()
end

function tips.show(text)
  stack:Add(text, nil, nil, "#F7F3EA", 0)
end

return tips
