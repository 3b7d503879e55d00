-- Keeps screens clear of a phone's notch, also when the phone is turned round.
--
-- The panel at the top of a screen is given the safe rectangle. So in a template, what is anchored
-- to its parent keeps to the safe area, and what is anchored to "screen" goes under the notch too.

local safe_area = {}

local screens = {}

local function resize(screen)
  ScreenResizeManager.Instance:ResizePanel(screen, false)
end

function safe_area.install()
  ScreenResizeManager.Instance:SetOnOrientationChangedCallback(function()
    for screen in pairs(screens) do resize(screen) end
  end)
end

function safe_area.keep(screen)
  if not screen:GetComponent(UIPanel) then return end
  screens[screen] = true
  resize(screen)
end

function safe_area.forget(screen)
  screens[screen] = nil
end

return safe_area
