---@meta
-- Everything that the scripts can call. scripts/reference makes this file from the descriptions in
-- the "lua" folders of src/: change those, not this.

---The effects and sounds of an animation.
---@class AnimEffect: Component
---@field EffectLength integer Setting it resizes `effectArray` and sets `effectLen`.
---@field SoundLength integer Setting it resizes `soundArray` and sets `soundLen`.
---@field animName string
---@field effectArray AnimEffectInfo[]?
---@field effectLen integer How many of the effects a clone takes over.
---@field effectSerial1 SceneObject[]? For templates: the effects' objects.
---@field effectSerial2 string[]? For templates: the effects' paths.
---@field soundArray AnimEffectInfo[]?
---@field soundLen integer How many of the sounds a clone takes over.
---@field soundSerial1 string[]? For templates: the sounds' paths.
---@field soundSerial2 integer[]? For templates: the sounds' offsets.
AnimEffect = {}

---An effect or a sound, and where it goes.
---@class AnimEffectInfo
---@field gameObject SceneObject?
---@field offset integer
---@field path string
---@overload fun(): AnimEffectInfo
AnimEffectInfo = {}

---@return AnimEffectInfo?
function AnimEffectInfo.New() end

---Plays one clip.
---@class Animation: ClipPlayer
---@field clip AnimationClip?
---@field playOnEnable boolean
---@field wrapMode WrapMode
Animation = {}

---From the start.
function Animation:Play() end

function Animation:Stop() end

---A movement of transforms: an ".anim" file.
---@class AnimationClip: Object
---@field length number Read-only.
---@field wrapMode WrapMode
AnimationClip = {}

---Swaps clips in the override controller of its object's animator.
---@class AnimationClipCtrl: Component
AnimationClipCtrl = {}

---Notes `clip` in place of the base clip of that name; nil brings the base clip back.
---@param name string
---@param clip AnimationClip?
function AnimationClipCtrl:AddAnimOverrides(name, clip) end

---Hands what was noted to the controller, and so to every animator that uses it.
function AnimationClipCtrl:ApplyOverrides() end

---Does nothing.
function AnimationClipCtrl:CheckAnimDone() end

---Plays the states of a controller, one at a time.
---@class Animator: ClipPlayer
---@field clip AnimationClip? Read-only.
---@field controller AnimatorController? Setting it starts over in its first state.
---@field state string Read-only.
Animator = {}

---From the start of its clip, or `fraction` of the way. False without such a state.
---@param state string
---@param fraction number?
---@return boolean
function Animator:Play(state, fraction) end

---The states of an animator: a ".controller" file.
---@class AnimatorController: Object
---@field clips AnimationClip[] Read-only. What its states play.
AnimatorController = {}

---A controller whose clips an AnimationClipCtrl can swap: an ".overridecontroller" file.
---@class AnimatorOverrideController: AnimatorController
AnimatorOverrideController = {}

---In-app purchases, with verified receipts.
---@class AppStoreInAppManager
---@field CanMakePayments boolean Read-only.
---@field Instance AppStoreInAppManager? Static. Read-only.
---@field ProductListHasReceived boolean Read-only.
---@field onAppStorePurchaseCancel function?
---@field onAppStorePurchaseFailed function?
---@field onAppStorePurchaseRecove function?
---@field onAppStorePurchaseSuccessed function?
---@field onProductListReceived function? Never called.
---@field onProductListRequestFailed function? Never called.
---@field payUrl string Where receipts go, on every channel but the publisher's.
AppStoreInAppManager = {}

---`onResult` gets (success, message). The store is asked for one, whatever `quantity`.
---@param productId string
---@param quantity integer
---@param orderId string
---@param onResult function?
function AppStoreInAppManager:ChargeByIOSInAppPurchase(productId, quantity, orderId, onResult) end

---Does nothing once the Lua host has made the instance.
function AppStoreInAppManager.CreateInstance() end

---Stops listening to the store.
function AppStoreInAppManager:Destroy() end

---Calls the result callback.
---@param success boolean
---@param message string?
function AppStoreInAppManager:DoQuillmossPurchase(success, message) end

---@param transactionId string
function AppStoreInAppManager:FinishTransaction(transactionId) end

---@param productIds string[]
function AppStoreInAppManager:Init(productIds) end

---@param productId string
---@param quantity integer
---@param orderId string
function AppStoreInAppManager:PurchaseProduct(productId, quantity, orderId) end

---@param error string?
function AppStoreInAppManager:RaiseAppStorePurchaseFailed(error) end

function AppStoreInAppManager:RaiseAppStorePurchaseSuccessed() end

---@param error string?
function AppStoreInAppManager:RaiseQuillmossPurchaseCancel(error) end

---Sets `payUrl`.
---@param url string
function AppStoreInAppManager:ResetCallbackURL(url) end

---`onRecovered` gets (transaction, productId) for each purchase without a pending order.
---@param onRecovered function?
function AppStoreInAppManager:RestoreCompletedTransactions(onRecovered) end

---Registers the product ids, joined by ";", and loads the store; the first time only.
---@param payIds string
function AppStoreInAppManager:Setup(payIds) end

---Verifies a recovered transaction; with `delay`, after two seconds.
---@param transaction StoreTransaction
---@param orderId string
---@param delay boolean
function AppStoreInAppManager:StartCoroutineSendReceiptToServer(transaction, orderId, delay) end

---@param transaction StoreTransaction
---@param orderId string
---@param delay boolean
---@param onResult function?
function AppStoreInAppManager:StartCoroutineSendReceiptToServerWithCallback(transaction, orderId, delay, onResult) end

---The running application and its device.
---@class Application
---@field deviceModel string Static. Read-only.
---@field isMobile boolean Static. Read-only.
---@field platform RuntimePlatform Static. Read-only.
Application = {}

---The bundle loader. Scripts reach it through `ResourceManager`.
---@class AssetManager: Component
AssetManager = {}

---Work that the engine does over the coming frames.
---@class AsyncOperation
---@field isDone boolean Read-only.
---@field progress number Read-only. From 0 to 1.
AsyncOperation = {}

---Stacks further cameras on a host camera.
---@class AttachCameraHandler: Component
---@field attachCameras Camera[]
---@field bgCamera Camera? The camera of the stack that clears the background.
---@field camera Camera?
AttachCameraHandler = {}

---@return Color
function AttachCameraHandler:GetBackgroundColor() end

---@param layerMask integer
---@param depth number
---@return Camera
function AttachCameraHandler:NewAttachCamera(layerMask, depth) end

---@param color Color
function AttachCameraHandler:SetBackgroudColor(color) end

---@param enabled boolean
function AttachCameraHandler:SetEnabled(enabled) end

---@param fieldOfView integer
function AttachCameraHandler:SetFieldOfView(fieldOfView) end

---Of the attached cameras, not of the host; so are the next two.
---@param rect Rect
function AttachCameraHandler:SetRect(rect) end

---A sound held in memory.
---@class AudioClip: Object
---@field channels integer Read-only.
---@field frequency integer Read-only. Samples per second.
---@field length number Read-only. In seconds.
---@field samples integer Read-only. How many each channel has.
AudioClip = {}

---Records, saves and plays voice messages.
---@class AudioRecord
---@field Instance AudioRecord? Static. Read-only.
AudioRecord = {}

---The recording can be saved even when it is too short or silent.
---@return AudioRecordError
function AudioRecord:EndRecord() end

---A file longer than the build's longest message gives `AudioNoData`.
---@param path string
---@return AudioRecordError
---@return AudioClip?
function AudioRecord:GetClipAmr(path) end

---The greatest of the last `size` samples, from 0 to 1.
---@param size integer
---@return number
function AudioRecord:GetRecordVolume(size) end

---A file longer than the build's longest message gives `AudioNoData`.
---@param path string
---@return AudioRecordError
function AudioRecord:PlayAmr(path) end

---False when nothing was recorded.
---@param path string
---@return boolean
function AudioRecord:SaveToAmr(path) end

---`file` is below the persistent data folder. False when nothing was recorded.
---@param file string
---@return boolean
function AudioRecord:SaveToWav(file) end

---Records for `maxSeconds`, at most the build's longest message (300 s by default).
---@param minSeconds integer
---@param maxSeconds integer
---@return AudioRecordError
function AudioRecord:StartRecord(minSeconds, maxSeconds) end

---The result codes of `AudioRecord`.
---@enum AudioRecordError
AudioRecordError = {
  None = 0,
  FileNotExist = 1,
  AudioNoData = 2,
  NoMicrophone = 3,
  IsRecording = 4,
  IsNotRecording = 5,
  RecordTooShort = 6,
  IsSilence = 7,
  IsToShort = 8,
}

---Plays a clip while it is active.
---@class AudioSource: Component
---@field clip AudioClip?
---@field isPlaying boolean Read-only.
---@field loop boolean
---@field playOnEnable boolean
---@field volume number From 0 to 1.
AudioSource = {}

---From the clip's beginning.
function AudioSource:Play() end

function AudioSource:Stop() end

---Bases its widget's aspect ratio on the width, or on a screen narrower than 9:16 the height.
---@class AutoAspectOnWidthOrHeight: Component
AutoAspectOnWidthOrHeight = {}

---Has its widget span the screen's height, keeping its aspect ratio.
---@class AutoBasedOnFullHeight: Component
AutoBasedOnFullHeight = {}

---Has its widget span the screen's width, keeping its aspect ratio.
---@class AutoBasedOnFullWidth: Component
AutoBasedOnFullWidth = {}

---Has its widget span the screen's width, or on a screen narrower than 9:16 its height.
---@class AutoBasedOnWidthOrHeight: Component
AutoBasedOnWidthOrHeight = {}

---Has its widget span the screen's width, or on a screen narrower than 407:640 its height.
---@class AutoBasedOnWidthOrHeightLogin: Component
AutoBasedOnWidthOrHeightLogin = {}

---A ".fnt" file: glyphs drawn beforehand.
---@class BitmapFont: Object
---@field material Material? Read-only.
---@field size integer Read-only.
BitmapFont = {}

---A box in the space of its object.
---@class BoxCollider: Collider
---@field center Vector3
---@field size Vector3
BoxCollider = {}

---A rectangle in its object's x-y plane.
---@class BoxCollider2D: Collider
---@field offset Vector2
---@field size Vector2
BoxCollider2D = {}

---Spreads a caption of two characters across a button.
---@class ButtonLabelSpacingAdjust: LabelSpacingAdjust
ButtonLabelSpacingAdjust = {}

---A run of bytes. `Utils.StringToByte` makes one too.
---@class ByteArray
---@field Length integer Read-only.
---@field bytes string Read-only. The raw bytes, as a string.
---@overload fun(bytes: string|ByteArray): ByteArray
ByteArray = {}

function ByteArray:Compress() end

---@param text string
---@return ByteArray?
function ByteArray.CreateFromBase64(text) end

---@param text string
---@return ByteArray?
function ByteArray.CreateFromUtf8(text) end

---Nil unless the download has finished without an error.
---@param download WebRequest?
---@return ByteArray?
function ByteArray.CreateFromWWW(download) end

---@param bytes string|ByteArray
---@return ByteArray?
function ByteArray.New(bytes) end

---@return string
function ByteArray:ToBase64String() end

---@return string
function ByteArray:ToEncodingString() end

---A new texture of a PNG or JPEG image.
---@return Texture?
function ByteArray:ToTexture2D() end

---@return string
function ByteArray:ToUTF8String() end

---Inflates a zlib stream in place, once.
function ByteArray:UnCompress() end

---Plays a movie over the whole screen, until it ends or the user touches it.
---@class CGPlayer: Component
---@field cgPath string
---@field onFinish function?
CGPlayer = {}

---A relative path starts in the package. `onFinish` is called after a failure too.
---@param cgPath string
---@param onFinish function?
function CGPlayer.PlayCG(cgPath, onFinish) end

---@param cgPath string
---@param onFinish function?
function CGPlayer:Setup(cgPath, onFinish) end

---A second service like `JSTimer`.
---@class CSTimer: Component
CSTimer = {}

---Draws the renderers of some layers. Screen points are pixels from the bottom left, viewport
---points run from 0 to 1, and the z of both is the distance in front of the camera.
---@class Camera: Component
---@field allCameras Camera[] Static. Read-only.
---@field aspect number Read-only.
---@field backgroundColor Color
---@field clearFlags CameraClearFlags
---@field cullingMask integer A bit for each layer that it draws; -1 for all.
---@field depth number Cameras of lower depth draw first.
---@field depthTexture boolean Whether the shaders of its image effects get the scene's depths as u_camera_depth.
---@field farClipPlane number
---@field fieldOfView number In degrees, from bottom to top.
---@field isMain boolean
---@field main Camera? Static. Read-only. The first active camera with `isMain` set.
---@field nearClipPlane number
---@field orthographic boolean
---@field orthographicSize number Half the height of the view.
---@field pixelRect Rect Read-only.
---@field rect Rect Where it draws, as parts of its target.
---@field targetTexture RenderTexture?
Camera = {}

---Takes over the other's settings, layer and place in the world.
---@param other Camera
function Camera:CopyFrom(other) end

---Draws now, enabled or not.
function Camera:Render() end

---@param point Vector2
---@return {origin: Vector3, direction: Vector3}
function Camera:ScreenPointToRay(point) end

---@param point Vector3
---@return Vector3
function Camera:ScreenToViewportPoint(point) end

---@param point Vector3
---@return Vector3
function Camera:ScreenToWorldPoint(point) end

---@param point Vector3
---@return Vector3
function Camera:ViewportToScreenPoint(point) end

---@param point Vector3
---@return Vector3
function Camera:ViewportToWorldPoint(point) end

---@param point Vector3
---@return Vector3
function Camera:WorldToScreenPoint(point) end

---@param point Vector3
---@return Vector3
function Camera:WorldToViewportPoint(point) end

---What a camera clears before it draws.
---@enum CameraClearFlags
CameraClearFlags = {
  SolidColor = 2,
  Depth = 3,
  Nothing = 4,
}

---Sends its camera's image through a material.
---@class CameraRenderer: Component
---@field camera Camera?
---@field material Material?
CameraRenderer = {}

---On a copy of the source camera, which stands where the source does.
---@param source Camera
---@param material Material?
---@param parent Transform?
---@return CameraRenderer
function CameraRenderer.InstantiateFromCamera(source, material, parent) end

---@param source Camera
---@param material Material?
---@param cullingMask integer
---@param parent Transform?
---@return CameraRenderer
function CameraRenderer.InstantiateFromCamera(source, material, cullingMask, parent) end

---@param source Camera
---@param material Material?
---@param cullingMask integer
---@param depthAdd number
---@param parent Transform?
---@return CameraRenderer
function CameraRenderer.InstantiateFromCamera(source, material, cullingMask, depthAdd, parent) end

---@param source Camera
---@param material Material?
---@param cullingMask integer
---@param depthAdd number
---@param clearFlags CameraClearFlags
---@param parent Transform?
---@return CameraRenderer
function CameraRenderer.InstantiateFromCamera(source, material, cullingMask, depthAdd, clearFlags, parent) end

---Switches both the component and its camera.
---@param state boolean
function CameraRenderer:SetEnabled(state) end

---@param key string
---@param begin number
---@param finish number
---@param duration number
---@param ignoreTimeScale boolean
function CameraRenderer:StartPropertyGrow(key, begin, finish, duration, ignoreTimeScale) end

---@param key string
---@param begin number
---@param finish number
---@param duration number
---@param ignoreTimeScale boolean
function CameraRenderer:StartPropertyReduce(key, begin, finish, duration, ignoreTimeScale) end

---Ramps a float of the material up or down, in place of the running ramp.
---@param key string
---@param begin number
---@param finish number
---@param duration number
---@param ignoreTimeScale boolean
function CameraRenderer:StartPropertySet(key, begin, finish, duration, ignoreTimeScale) end

---Jolts its object in wandering directions.
---@class CameraShake: Component
---@field mDuration number
---@field mMagnitude number
---@field mOriginalPosition Vector3 The local position when the last shake began.
---@field mPlaying boolean
---@field mShakeCurve number[][] Keys of {time, strength} from time 0 to 1, used while `mWeakening` is set.
---@field mSpeed number
---@field mWeakening boolean
CameraShake = {}

---@param duration number
---@param speed number
---@param magnitude number
---@param weakening boolean
function CameraShake:Play(duration, speed, magnitude, weakening) end

---Stops a shake that is under way and puts the object back.
function CameraShake:Reset() end

---Leaves the object where it is.
function CameraShake:Stop() end

---Plays a clip on the transforms of its object.
---@class ClipPlayer: Component
---@field isPlaying boolean Read-only.
---@field speed number
---@field time number Read-only. Seconds into the clip.
ClipPlayer = {}

---A shape that rays can hit while it is active.
---@class Collider: Component
---@field bounds {center: Vector3, size: Vector3, min: Vector3, max: Vector3} Read-only.
Collider = {}

---The colours of the codes "#A" to "#Z", from its start on.
---@class ColorShortText: Component
---@field Instance ColorShortText? Static. Read-only.
---@field colorArray Color[] From "#A" on. An entry of transparent black gives no code.
ColorShortText = {}

---A piece of behaviour on a scene object.
---@class Component: Object
---@field enabled boolean
---@field isActive boolean Read-only. Enabled, and on an active object.
---@field sceneObject SceneObject Read-only.
---@field transform Transform Read-only.
Component = {}

---@param type table|string
---@return Component?
function Component:GetComponent(type) end

---Stretches its object, along z, between two targets.
---@class ConnectEffect: Component
---@field m_HeightOffset1 number
---@field m_HeightOffset2 number
---@field m_RepeatTex boolean
---@field m_ScaleVec Vector2 The textures' tiling; x follows the length.
---@field m_Target1 Transform?
---@field m_Target2 Transform?
---@field m_TexScaleFactor number How often the textures repeat for each unit of length.
ConnectEffect = {}

---With a `shootLife` above 0, the beam takes that long to grow from `tg2` to `tg1`.
---@param tg1 Transform?
---@param tg2 Transform?
---@param heightOffset1 number
---@param heightOffset2 number
---@param repeatTex boolean
---@param texScaleFac number
---@param shootLife number
---@param shootEase Ease
function ConnectEffect:Set(tg1, tg2, heightOffset1, heightOffset2, repeatTex, texScaleFac, shootLife, shootEase) end

---Places the beam now, as each frame does when a target has moved.
function ConnectEffect:UpdatePos() end

function ConnectEffect:UpdateTiling() end

---A name, spaced out when it is short, and a cost: the children "NameLabel", "CostLabel" and
---"CostIconSprite".
---@class CostButton: Component
---@field Cost integer 0 when the label holds no whole number.
---@field CostIconSprite string
---@field CostStr string
---@field NameStr string
---@field autoAdjust boolean Calls `ReAdjust` in every frame.
CostButton = {}

---Removes the spaces from the name, and spaces it by its length.
function CostButton:ReAdjust() end

---How a tweened value moves between its two ends.
---@enum Ease
Ease = {
  Default = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
}

---Swings its object along one local axis.
---@class EffectShaker: Component
---@field m_Dir EffectShaker.Dir Any other than None begins a shake in the first frame.
---@field m_Duration number The seconds over which it dies down; with 0 or less it never ends.
---@field m_Period number
---@field m_Power number
EffectShaker = {}

---`time` is the period. A shake that is under way goes on too.
---@param dir EffectShaker.Dir
---@param power number
---@param time number
---@param durantion number
function EffectShaker:Begin(dir, power, time, durantion) end

---A number that is no direction counts as None.
---@param dir integer
---@param power number
---@param time number
---@param durantion number
function EffectShaker:Begin(dir, power, time, durantion) end

---The axis of a shake: none, x, y or z.
---@enum EffectShaker.Dir
EffectShaker.Dir = {
  None = 1,
  Horizontal = 2,
  Vertical = 3,
  Straight = 4,
}

---Animates the emoji of the label beside it.
---@class EmojiAnimationController: Component
EmojiAnimationController = {}

---Sets the label's text, with emoji written as "#12". False for a plain text.
---@param content string
---@return boolean
function EmojiAnimationController:SetEmojiText(content) end

---The bytes that a text can become.
---@enum Encoding
Encoding = {
  UTF8 = 0,
  ASCII = 1,
  UTF16LE = 2,
  UTF16BE = 3,
}

---Keeps its object turned as a camera is.
---@class FaceToCamera: Component
---@field reverseFace boolean
---@field targetCamera Camera? Read in the first frame; the main camera when there is none.
FaceToCamera = {}

---A file, open for reading or writing text or bytes. Another kind of operation gives nil or does
---nothing; a failure raises an error.
---@class FileHandler
FileHandler = {}

---For `WriteText` at the end; nil when there is no such file.
---@param path string?
---@return FileHandler?
function FileHandler.AppendText(path) end

function FileHandler:Close() end

---The same for writing bytes or compressed text.
---@param path string?
---@return FileHandler?
function FileHandler.CreateByte(path) end

---A new, empty file for `WriteText`. Missing folders are made.
---@param path string?
---@return FileHandler?
function FileHandler.CreateText(path) end

---For reading bytes or compressed text; nil when there is no such file.
---@param path string?
---@return FileHandler?
function FileHandler.OpenByte(path) end

---For `ReadText`; nil when there is no such file.
---@param path string?
---@return FileHandler?
function FileHandler.OpenText(path) end

---The whole file, at the first call.
---@return ByteArray?
function FileHandler:ReadByte() end

---The same as a string; an error when the file is not open for reading bytes.
---@return string
function FileHandler:ReadByteToString() end

---@return string?
function FileHandler:ReadCompressText() end

---@return string?
function FileHandler:ReadText() end

---@param data string|ByteArray?
function FileHandler:WriteByte(data) end

---Writes the text as one zlib stream.
---@param str string|ByteArray?
function FileHandler:WriteCompressText(str) end

---@param str string|ByteArray?
function FileHandler:WriteStringToByte(str) end

---Adds no line end.
---@param str string|ByteArray?
function FileHandler:WriteText(str) end

---How a texture is sampled between its pixels.
---@enum FilterMode
FilterMode = {
  Point = 0,
  Bilinear = 1,
}

---Short messages in a stack, the newest at the bottom.
---@class FloatTipText: Component
---@field isVisible boolean Read-only.
---@field prefab SceneObject? One tip, with the children "Label", "Sprite" and "ItemSprite".
FloatTipText = {}

---It shows for `stayDuration` and three more seconds. The icon is optional.
---@param txt string
---@param atlas UIAtlas?
---@param icon string?
---@param color Color
---@param stayDuration number
function FloatTipText:Add(txt, atlas, icon, color, stayDuration) end

---A ".ttf", ".ttc" or ".otf" font file.
---@class Font: Object
---@field default Font? Static. Read-only. The package's built-in font.
---@field material Material? Read-only.
Font = {}

---The weight and slant of a whole text.
---@enum FontStyle
FontStyle = {
  Normal = 0,
  Bold = 1,
  Italic = 2,
  BoldAndItalic = 3,
}

---A sequence of characters that is printed as a sprite.
---@class FontSymbol
---@field advance integer Read-only.
---@field height integer
---@field offsetX integer
---@field offsetY integer
---@field printHeight integer Read-only. Its height, or the text's height in its pixels when that is more; in a label, that is the font's default size.
---@field printWidth integer Read-only.
---@field sequence string
---@field spriteName string
---@field uvRect Rect
---@field width integer
FontSymbol = {}

---Clicks, pause, focus and quit.
---@class GameEventHandler: Component
---@field Instance GameEventHandler? Static. Read-only.
GameEventHandler = {}

---Call it from the quit callback, so that the updater saves its manifest.
function GameEventHandler.CallApplicationQuit() end

---@param callback function?
function GameEventHandler:SetApplicationFocusCallback(callback) end

---@param callback function?
function GameEventHandler:SetApplicationPauseCallback(callback) end

---@param callback function?
function GameEventHandler:SetApplicationQuitCallback(callback) end

---Called with the object of every click on any UI.
---@param callback function?
function GameEventHandler:SetClickCallback(callback) end

---Starts the client; the first scene has it.
---@class GameLoading: Component
GameLoading = {}

---The channel and the ids of this package.
---@class GameSettingHelper
---@overload fun(): GameSettingHelper
GameSettingHelper = {}

---@return string?
function GameSettingHelper.GetAppName() end

---"errorID" when the channel SDK should name one and does not.
---@return string
function GameSettingHelper.GetChannel() end

---@return string
function GameSettingHelper.GetChannelAreaFlag() end

---@return integer
function GameSettingHelper.GetGameId() end

---@return string?
function GameSettingHelper.GetMutilPackageId() end

---The sub-channel with the area flag, or else with the multi-package id.
---@return string
function GameSettingHelper.GetPackId() end

---@return string?
function GameSettingHelper.GetSubChannel() end

---@return GameSettingHelper?
function GameSettingHelper.New() end

---Drawing outside of cameras.
---@class Graphics
Graphics = {}

---Stretches a texture over a render texture, through the material if there is one.
---@param source Texture
---@param destination RenderTexture
---@param material Material?
function Graphics.Blit(source, destination, material) end

---The gateway link that SocketManager drives.
---@class HaConnector: Component
HaConnector = {}

---The stage: -1 disconnected or shaking hands, 0 connected, 1 joined, 2 logged in.
---@return integer
function HaConnector:getState() end

---A recycling grid of columns.
---@class HorizontalLoopGridControl: LoopGridControl
HorizontalLoopGridControl = {}

---The view then ends with column `itemIndex / MaxPerLine`, counted from 1.
---@param itemIndex integer
function HorizontalLoopGridControl:ShowItemCenter(itemIndex) end

---Reports the watched keys that went down or came up, before `update`.
---@class HotkeyHandler
---@field Instance HotkeyHandler? Static. Read-only.
HotkeyHandler = {}

---@param keyCode KeyCode
function HotkeyHandler:AddHotKey(keyCode) end

---@param keyCode KeyCode
function HotkeyHandler:DelHotKey(keyCode) end

---`func` gets a `KeyList`, in each frame in which it is not empty.
---@param func function?
function HotkeyHandler:SetKeyDownCallback(func) end

---Likewise. A key that went down and up within one frame counts as down only.
---@param func function?
function HotkeyHandler:SetKeyUpCallback(func) end

---A UI element that stays over a thing in the world. Its object is inactive while the target is off
---screen or behind the camera.
---@class Hud: Component
---@field gameCamera Camera?
---@field isAutoUpdate boolean Becomes true when it wakes. While false it is neither moved, shown nor hidden.
---@field target Transform?
---@field targetPosOffest Vector3 Added to the target's world position.
---@field uiCamera Camera?
Hud = {}

function Hud:Awake() end

---Updates every element now, as the host does after `lateupdate`.
function Hud.CallUpdateAll() end

---Updates it now.
function Hud:CheckShow() end

---Ends its updates, and forgets the target and the cameras.
function Hud:OnDestroy() end

---Has it updated from now on, without waiting for the next frame.
function Hud:Start() end

---Files and folders. A failure is logged and raises no error.
---@class IOHelper
IOHelper = {}

---Deletes what a folder holds; the folder stays.
---@param path string?
function IOHelper.ClearDirectory(path) end

---Copies a file, replacing the destination and making its folder.
---@param srcPath string?
---@param dstPath string?
function IOHelper.Copy(srcPath, dstPath) end

---@param path string?
function IOHelper.CreateDirectory(path) end

---Deletes a file, or a folder with its contents.
---@param path string?
function IOHelper.Delete(path) end

---Whether there is a file or a folder.
---@param path string?
---@return boolean
function IOHelper.Exists(path) end

---Moves a file or a folder, replacing a destination file and making its folder.
---@param srcPath string?
---@param dstPath string?
function IOHelper.Move(srcPath, dstPath) end

---The mouse, touches and keys in this frame. Positions are pixels from the bottom left; the mouse
---buttons are 0 (left), 1 (right) and 2 (middle).
---@class Input
---@field clipboard string Static.
---@field inputString string Static. Read-only. The text typed in this frame.
---@field mousePosition Vector2 Static. Read-only.
---@field mouseScrollDelta Vector2 Static. Read-only.
---@field touchCount integer Static. Read-only.
---@field touches {fingerId: integer, phase: TouchPhase, position: Vector2, deltaPosition: Vector2}[] Static. Read-only.
Input = {}

---Whether it is held.
---@param key KeyCode
---@return boolean
function Input.GetKey(key) end

---Whether it went down in this frame.
---@param key KeyCode
---@return boolean
function Input.GetKeyDown(key) end

---@param key KeyCode
---@return boolean
function Input.GetKeyUp(key) end

---@param button integer
---@return boolean
function Input.GetMouseButton(button) end

---@param button integer
---@return boolean
function Input.GetMouseButtonDown(button) end

---@param button integer
---@return boolean
function Input.GetMouseButtonUp(button) end

---Brings baked lightmaps along with a template.
---@class InstanceLightmapData: Component
---@field m_Lightmaps Texture[]
---@field m_RendererInfo RendererInfo[]
InstanceLightmapData = {}

---Runs the framework's own timers.
---@class JSTimer: Component
JSTimer = {}

---The keys. Android's back button is Escape.
---@enum KeyCode
KeyCode = {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Pause = 19,
  Escape = 27,
  Space = 32,
  Quote = 39,
  Comma = 44,
  Minus = 45,
  Period = 46,
  Slash = 47,
  Alpha0 = 48,
  Alpha1 = 49,
  Alpha2 = 50,
  Alpha3 = 51,
  Alpha4 = 52,
  Alpha5 = 53,
  Alpha6 = 54,
  Alpha7 = 55,
  Alpha8 = 56,
  Alpha9 = 57,
  Semicolon = 59,
  Equals = 61,
  LeftBracket = 91,
  Backslash = 92,
  RightBracket = 93,
  BackQuote = 96,
  A = 97,
  B = 98,
  C = 99,
  D = 100,
  E = 101,
  F = 102,
  G = 103,
  H = 104,
  I = 105,
  J = 106,
  K = 107,
  L = 108,
  M = 109,
  N = 110,
  O = 111,
  P = 112,
  Q = 113,
  R = 114,
  S = 115,
  T = 116,
  U = 117,
  V = 118,
  W = 119,
  X = 120,
  Y = 121,
  Z = 122,
  Delete = 127,
  Keypad0 = 256,
  Keypad1 = 257,
  Keypad2 = 258,
  Keypad3 = 259,
  Keypad4 = 260,
  Keypad5 = 261,
  Keypad6 = 262,
  Keypad7 = 263,
  Keypad8 = 264,
  Keypad9 = 265,
  KeypadPeriod = 266,
  KeypadDivide = 267,
  KeypadMultiply = 268,
  KeypadMinus = 269,
  KeypadPlus = 270,
  KeypadEnter = 271,
  KeypadEquals = 272,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Insert = 277,
  Home = 278,
  End = 279,
  PageUp = 280,
  PageDown = 281,
  F1 = 282,
  F2 = 283,
  F3 = 284,
  F4 = 285,
  F5 = 286,
  F6 = 287,
  F7 = 288,
  F8 = 289,
  F9 = 290,
  F10 = 291,
  F11 = 292,
  F12 = 293,
  NumLock = 300,
  CapsLock = 301,
  ScrollLock = 302,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  RightAlt = 307,
  LeftAlt = 308,
  RightCommand = 309,
  LeftCommand = 310,
}

---The keys of one frame. The next frame empties and refills it.
---@class KeyList
---@field Count integer Read-only.
KeyList = {}

---Counted from 0. `list[index]` gives the same.
---@param index integer
---@return KeyCode
function KeyList:Item(index) end

---@return KeyCode[]
function KeyList:ToTable() end

---Spreads the first label below it out when that has two characters.
---@class LabelSpacingAdjust: Component
---@field autoAdjust boolean Calls `ReAdjust` in every frame.
LabelSpacingAdjust = {}

---Removes the spaces from the caption, and spaces it by its length.
function LabelSpacingAdjust:ReAdjust() end

---Belongs on the root UI object, above "UIRoot/UITipsRoot".
---@class LayerManager: Component
LayerManager = {}

---The baked lighting that renderers refer to by index.
---@class LightmapSettings
---@field lightmaps Texture[] Static.
LightmapSettings = {}

---Reports events to the client log under the HTTP root.
---@class LogMgr
LogMgr = {}

---Reports ad-attribution data as event 999, unless there is none.
---@param adData string?
function LogMgr.SendAdData(adData) end

---The first call reports event 1000 again, with this advertising id.
---@param idfa string?
function LogMgr.SendIdfa(idfa) end

---Event 1000 also describes the device.
---@param id integer
function LogMgr.SendLog(id) end

---Centres its widget 120 units above its parent's origin.
---@class LogoAutoLocation: Component
LogoAutoLocation = {}

---A recycling list of equal cells. Its scroll view belongs at the origin of its parent.
---@class LoopGridControl: LoopList
---@field CurrentFirstIndex integer The first line that the items cover, counted from 0.
---@field Grid UIGrid?
---@field GridOriginalPos Vector3
---@field IsVertical boolean Read-only.
---@field ItemLength integer Read-only.
---@field MaxFirstIndex integer
---@field MaxPerLine integer Read-only.
---@field MinFirstIndex integer
---@field VisibleCount integer Read-only.
---@field VisibleLine integer Lines in view; 0 to take it from the panel.
---@field totalLine integer Read-only.
LoopGridControl = {}

function LoopGridControl:CheckUpdateGrid() end

---After `UserTotalNum` changed by `delta`.
---@param delta integer
function LoopGridControl:RefreshGrid(delta) end

---Either brings the items to where the panel now is.
function LoopGridControl:ResetAndUpdateGrid() end

---Has every item filled again.
function LoopGridControl:ResetItems() end

---After the panel or the cells changed size.
function LoopGridControl:ResetView() end

---In units a second.
---@param momentum Vector3
function LoopGridControl:ShoveRelative(momentum) end

---A list of any length, shown by a few recycled items.
---@class LoopList: Component
---@field HasInit boolean Read-only.
---@field InitCallBack function?
---@field InitTotalCount integer Read-only.
---@field ItemGameObject SceneObject? The template of the items.
---@field Items SceneObject[] Read-only.
---@field ItemsObjPos integer[] Read-only. The data index of each slot, counted from 0.
---@field PanelOriginalPos Vector3
---@field ScrollView LoopScrollView?
---@field ScrollViewPanel UIPanel?
---@field UpdateItemLua function?
---@field UserTotalNum integer
LoopList = {}

---Stays where it is, if it can; a table that shrinks goes back to the top.
---@param totalNum integer
function LoopList:ChangeCount(totalNum) end

---`onItem(item, index, slot)` fills an item; both count from 1. A negative `totalNum` only sets the
---function.
---@param totalNum integer
---@param onItem function?
function LoopList:InitScroll(totalNum, onItem) end

---Goes back to the start, with a new count.
---@param totalNum integer
function LoopList:ResetCount(totalNum) end

---Called once, when the items have been made.
---@param onReady function?
function LoopList:SetInitCallBack(onReady) end

---The scroll view of a recycling list. Its local position and its panel's clip offset count from
---the list's start while the list spans less than 2^22 units. Far down a longer list, the list now
---and then takes the view back with the items, which changes nothing that shows but keeps positions
---exact; they then count from a point near the view.
---@class LoopScrollView: UIScrollView
---@field ChildScrolls LoopScrollView[] Each follows it, by the ratio of their momentum amounts. Assign the whole table.
---@field OriginalLocalPos Vector3 Where it springs back to from past its top, counted from where the list began.
LoopScrollView = {}

---@param onMove function?
function LoopScrollView:Init(onMove) end

function LoopScrollView:ResetSpring() end

---Names the script that goes with an object.
---@class LuaComponent: Component
---@field luaScrpitName string
LuaComponent = {}

---Hosts the game's scripts.
---@class LuaMain: Component
LuaMain = {}

---MD5 digests as 32 hexadecimal digits.
---@class MD5Hashing
MD5Hashing = {}

---Of a string's or a `ByteArray`'s bytes; in upper case.
---@param ... any
---@return string
function MD5Hashing.HashBytes(...) end

---In upper case. A failure is logged and gives "".
---@param path string
---@return string
function MD5Hashing.HashFile(path) end

---Of a text, or of an `Encoding` and a text; in lower case.
---@param ... any
---@return string
function MD5Hashing.HashString(...) end

---A shader with values for its properties.
---@class Material: Object
---@field color Color
---@field mainTexture Texture?
---@field renderQueue integer Lower queues are drawn first. -1 goes back to the shader's.
---@field shader Shader?
---@field textures Texture[] Read-only. Every texture that it has set.
---@overload fun(shader: Shader): Material
---@overload fun(original: Material): Material
Material = {}

---@param name string
---@return Color
function Material:GetColor(name) end

---@param name string
---@return number
function Material:GetFloat(name) end

---@param name string
---@return integer
function Material:GetInt(name) end

---@param name string
---@return Texture?
function Material:GetTexture(name) end

---@param name string
---@return Vector2
function Material:GetTextureOffset(name) end

---@param name string
---@return Vector2
function Material:GetTextureScale(name) end

---@param name string
---@return Vector4
function Material:GetVector(name) end

---@param name string
---@return boolean
function Material:HasProperty(name) end

---It lives until it is destroyed.
---@param shader Shader
---@return Material
function Material.New(shader) end

---@param original Material
---@return Material
function Material.New(original) end

---@param name string
---@param value Color
function Material:SetColor(name, value) end

---@param name string
---@param value number
function Material:SetFloat(name, value) end

---@param name string
---@param value integer
function Material:SetInt(name, value) end

---@param name string
---@param texture Texture?
function Material:SetTexture(name, texture) end

---@param name string
---@param offset Vector2
function Material:SetTextureOffset(name, offset) end

---@param name string
---@param scale Vector2
function Material:SetTextureScale(name, scale) end

---@param name string
---@param value Vector4
function Material:SetVector(name, value) end

---Triangles to draw, in one or more sub-meshes.
---@class Mesh: Object
---@field bounds {center: Vector3, size: Vector3, min: Vector3, max: Vector3} Read-only.
---@field subMeshCount integer
---@field vertexCount integer Read-only.
---@overload fun(primitive: PrimitiveType): Mesh
Mesh = {}

---It lives until it is destroyed.
---@param primitive PrimitiveType
---@return Mesh
function Mesh.New(primitive) end

---Draws a mesh at its object's place.
---@class MeshRenderer: Renderer
---@field mesh Mesh?
MeshRenderer = {}

---An on-screen joystick, on a widget with a collider.
---@class MirelJoystick: Component
---@field Forward Vector3 Read-only. The direction from where the press began, on the ground plane.
---@field IsDisable boolean
---@field IsHolding boolean Read-only.
---@field IsLimitRange boolean Keeps the axis within the radius.
---@field IsPressed boolean Read-only.
---@field JoystickAxis Vector2 Read-only. The finger's offset from the centre.
---@field LastJoystickAxis Vector2 Read-only.
---@field MinAlpha number The widget's alpha while idle.
---@field OnHolding function? Called in each frame of a drag.
---@field OnMoveEnd function?
---@field OnMoveStart function?
---@field Radius integer
---@field bg UISprite?
---@field thumb UISprite?
MirelJoystick = {}

---The text printer. `label:UpdateMirelText()` sets it up as for that label.
---@class MirelText
---@field emojiFont UIFont? Static.
---@field emojiScale number Static.
---@field fontSize integer Static.
---@field maxEmojiHeight number Static.
---@field regionHeight integer Static.
---@field regionWidth integer Static.
---@field textBold boolean Static.
MirelText = {}

---@param text string
---@return Vector2
function MirelText.CalculatePrintedSize(text) end

---"RRGGBB".
---@param color Color
---@return string
function MirelText.EncodeColor(color) end

---The emoji that starts at `index`, counted in characters from 0, or nil.
---@param text string
---@param index integer
---@param textLength integer
---@return FontSymbol?
function MirelText.GetSymbol(text, index, textLength) end

---The text without its markup. Emoji codes stay.
---@param text string
---@return string
function MirelText.StripSymbols(text) end

---For after a change to the values above.
function MirelText.Update() end

---The text with a line feed at each wrap, and whether all of it found room.
---@param text string
---@return string
---@return boolean
function MirelText.WrapText(text) end

---How lines are aligned. A label's automatic one follows its pivot.
---@enum MirelText.Alignment
MirelText.Alignment = {
  Automatic = 0,
  Left = 1,
  Center = 2,
  Right = 3,
  Justified = 4,
}

---Emoji are left as text, drawn in their own colours, or tinted.
---@enum MirelText.SymbolStyle
MirelText.SymbolStyle = {
  None = 0,
  Normal = 1,
  Colored = 2,
}

---Acts when the renderer of its object comes into view or leaves it.
---@class ModelEventHandler: Component
---@field invisibleAction function?
---@field isVisible boolean
---@field visibleAction function?
ModelEventHandler = {}

---Walks its object over a NavMeshSurface.
---@class NavMeshAgent: Component
---@field angularSpeed number In degrees a second.
---@field hasPath boolean Read-only.
---@field isOnNavMesh boolean Read-only.
---@field pathEndPosition Vector3 Read-only.
---@field remainingDistance number Read-only.
---@field speed number
---@field stoppingDistance number It halts, and keeps its path, once less than this is left of the way.
---@field velocity Vector3 Read-only.
NavMeshAgent = {}

function NavMeshAgent:ResetPath() end

---Heads for the nearest point that it can get to. False while it is on no mesh.
---@param target Vector3
---@return boolean
function NavMeshAgent:SetDestination(target) end

---Moves the NavMeshAgent of its object, and reports on that.
---@class NavMeshAgentMoveHandler: Component
---@field moving boolean
---@field navMeshAgent NavMeshAgent?
---@field onFinish function?
---@field onStart function? Called in the frame after a move is ordered.
---@field onUpdate function? Called in each later frame of the move, that of arrival included.
---@field waitAFrame boolean
NavMeshAgentMoveHandler = {}

---@param target Vector3
function NavMeshAgentMoveHandler:SetDestination(target) end

---Whether area 0 has a point within `distance`, and the nearest. Pass nil for `hit`.
---@param sourcePoint Vector3
---@param hit any
---@param distance number
---@return boolean
---@return {position: Vector3, distance: number}?
function NavMeshAgentMoveHandler:SimplePoint(sourcePoint, hit, distance) end

---Without `onFinish`.
function NavMeshAgentMoveHandler:StopMove() end

---Makes the box colliders on and below its object into ground for agents. The mesh is built when it
---is first needed.
---@class NavMeshSurface: Component
---@field agentClimb number The highest step.
---@field agentHeight number
---@field agentRadius number
---@field agentSlope number The steepest ground, in degrees.
---@field area integer Its bit in area masks, from 0.
---@field cellSize number How closely the mesh follows edges. A surface is at most 1,024 cells across.
NavMeshSurface = {}

---Builds the mesh anew, after the colliders or settings have changed.
function NavMeshSurface:Build() end

---Holds the TcpClients and delivers their events once a frame.
---@class NetworkManager: Component
NetworkManager = {}

---Anything that the engine owns. Using a destroyed one is an error.
---@class Object
---@field instanceId integer Read-only.
---@field name string
Object = {}

---Destroys the object at the end of the frame.
---@param object any
function Object.Destroy(object) end

---@param object any
function Object.DestroyNow(object) end

---Edits an input field's text in a dialog of the Android host.
---@class OrrinEditDialog
---@field currentInput UIInput? Static. Read-only.
---@field currentState OrrinEditDialog.State Static. Read-only.
---@field onInputCover function? Static. Called when the dialog is up and covers the field.
---@field onInputFinish function? Static. Called when the dialog is gone.
---@field onInputReturn function? Static.
---@field onInputTextChanged function? Static.
---@field onInputValidate function? Static. Gives `InputValidate` its answer.
OrrinEditDialog = {}

function OrrinEditDialog.Hide() end

---@param text string
---@return string?
function OrrinEditDialog.InputValidate(text) end

---Whether the dialog is up, or on its way, for this field.
---@param input UIInput?
---@return boolean
function OrrinEditDialog.IsProcessing(input) end

function OrrinEditDialog.OnDialogHide() end

function OrrinEditDialog.OnDialogShow() end

function OrrinEditDialog.OnInputReturn() end

---@param text string?
function OrrinEditDialog.OnInputTextChanged(text) end

---@param height string?
function OrrinEditDialog.OnSoftInputHeight(height) end

---Hides the dialog and forgets the handlers.
function OrrinEditDialog.Release() end

---@param text string
function OrrinEditDialog.SetText(text) end

---@param input UIInput?
---@param text string
---@param style OrrinEditTextStyle
function OrrinEditDialog.Show(input, text, style) end

function OrrinEditDialog.Update() end

---Where the dialog stands.
---@enum OrrinEditDialog.State
OrrinEditDialog.State = {
  WaitShow = 0,
  Show = 1,
  WaitHide = 2,
  Hide = 3,
}

---The look and keyboard of the native edit dialog.
---@class OrrinEditTextStyle
---@field alignment MirelText.Alignment
---@field height integer
---@field inputFlag UIInput.InputType
---@field inputMode UIInput.KeyboardType
---@field inputReturn UIInput.OnReturnKey
---@field left integer
---@field maxLength integer
---@field textColor Color
---@field textSize number
---@field top integer
---@field width integer
---@overload fun(): OrrinEditTextStyle
OrrinEditTextStyle = {}

---@return OrrinEditTextStyle?
function OrrinEditTextStyle.New() end

---Plays an effect anew.
---@class ParticleAndAnimation: Component
ParticleAndAnimation = {}

---Activates or deactivates the direct children of `obj`.
---@param obj SceneObject?
---@param enable boolean
function ParticleAndAnimation:EnableChildrenAll(obj, enable) end

---The particle systems, animations and animators at and below `obj`.
---@param obj SceneObject?
---@param loop boolean
function ParticleAndAnimation:PlaySelfAndAllChildren(obj, loop) end

---Sizes the particle systems and trails below its object.
---@class ParticleScaler: Component
---@field alsoScaleGameobject boolean
---@field particleScale number
---@field prevParticleScale number The scale that was applied last.
ParticleScaler = {}

---Takes the present size for 1, and clears the particles.
function ParticleScaler:Reset() end

---Lets the scale of its ancestors size the system. `scale` is not used.
---@param particleSystem ParticleSystem
---@param scale number
---@param includeChildren boolean
function ParticleScaler:Scale(particleSystem, scale, includeChildren) end

---Applied in the next frame, unless it is 0 or less or within 0.01 of the last.
---@param scaleFactor number
function ParticleScaler:SetScale(scaleFactor) end

---Whether the scale of a particle system's ancestors sizes it too.
---@enum ParticleScalingMode
ParticleScalingMode = {
  Hierarchy = 0,
  Local = 1,
}

---Emits particles that face the camera.
---@class ParticleSystem: Renderer
---@field burst integer Particles at the start of each round.
---@field duration number Of one round, in seconds.
---@field endColor Color
---@field gravity number
---@field isPlaying boolean Read-only. Emitting, or with particles left.
---@field lifetime Vector2 Each particle draws its own between x and y, as it does its speed and size.
---@field loop boolean
---@field maxParticles integer At most 10,000.
---@field particleCount integer Read-only.
---@field playOnEnable boolean
---@field rate number Particles a second.
---@field scalingMode ParticleScalingMode
---@field size Vector2
---@field sizeOverLife number[][] Keys of {time, factor}, from birth at 0 to death at 1.
---@field speed Vector2
---@field spread number The widest angle between a particle's way and the object's y axis, in degrees.
---@field startColor Color
---@field time number Read-only. Seconds into the round.
ParticleSystem = {}

---@param withChildren boolean?
function ParticleSystem:Clear(withChildren) end

---Begins a round unless one is under way. `withChildren` is true unless given.
---@param withChildren boolean?
function ParticleSystem:Play(withChildren) end

---Ends the emission; the particles live on.
---@param withChildren boolean?
function ParticleSystem:Stop(withChildren) end

---Ray casts against the box colliders. The distance and the mask, which has a bit for each layer,
---may be left out.
---@class Physics
Physics = {}

---The nearest hit, or nil.
---@param ray {origin: Vector3, direction: Vector3}
---@param maxDistance number?
---@param layerMask integer?
---@return {collider: Collider, point: Vector3, normal: Vector3, distance: number}?
function Physics.Raycast(ray, maxDistance, layerMask) end

---Nearest first.
---@param ray {origin: Vector3, direction: Vector3}
---@param maxDistance number?
---@param layerMask integer?
---@return {collider: Collider, point: Vector3, normal: Vector3, distance: number}[]
function Physics.RaycastAll(ray, maxDistance, layerMask) end

---Ray casts against the 2D box colliders.
---@class Physics2D
Physics2D = {}

---@param ray {origin: Vector3, direction: Vector3}
---@param maxDistance number?
---@param layerMask integer?
---@return {collider: Collider, point: Vector3, normal: Vector3, distance: number}[]
function Physics2D.RaycastAll(ray, maxDistance, layerMask) end

---The facts of the device (0 or nil off Android), and the receiver of native messages.
---@class PlatformAPI: Component
---@field batteryChargingOfAndroid boolean Static.
---@field batteryLevelOfAndroid integer Static.
PlatformAPI = {
  BATTERY_STATUS_CHARGING = 2,
  NET_STATE_NONE = "NONE",
  NET_STATE_2G = "2G",
  NET_STATE_3G = "3G",
  NET_STATE_WIFI = "WIFI",
  DEVICE_UNIQUE_IDENTIFIER_KEY = "pelo-deviceUniqueIdentifier",
}

---@return string?
function PlatformAPI.GetAndroidInternalPersistencePath() end

---@return string?
function PlatformAPI.GetClipBoardText() end

---@return string?
function PlatformAPI.GetDeviceId() end

---@return string
function PlatformAPI.GetDeviceName() end

---@return string?
function PlatformAPI.GetDeviceUID() end

---@return string
function PlatformAPI.GetIdfa() end

---@return string
function PlatformAPI.GetIdfv() end

function PlatformAPI.Init() end

---@param adData string?
function PlatformAPI:OnAdDataResult(adData) end

---@param agreed string?
function PlatformAPI:OnAgreementResult(agreed) end

function PlatformAPI:OnEditDialogHide() end

function PlatformAPI:OnEditDialogShow() end

---@param idfa string?
function PlatformAPI:OnIdfaResult(idfa) end

function PlatformAPI:OnInputReturn() end

---@param text string?
function PlatformAPI:OnInputTextChanged(text) end

---@param data string?
function PlatformAPI:OnLocationResult(data) end

---The battery's status times 1000 plus its level, as text.
---@param status string?
function PlatformAPI:OnPower(status) end

---@param json string?
function PlatformAPI:OnSdkCallback(json) end

---@param height string?
function PlatformAPI:OnSoftInputHeight(height) end

---@param data string?
function PlatformAPI:OnXGRegisterResult(data) end

---@param data string?
function PlatformAPI:OnXGRegisterWithAccountResult(data) end

function PlatformAPI.Release() end

function PlatformAPI.RequestAdData() end

function PlatformAPI.RestartGame() end

---@param text string
function PlatformAPI.SetClipBoardText(text) end

---Makes the receiver of native messages and binds the Java utilities.
function PlatformAPI.Setup() end

---In kilobytes.
---@return integer
function PlatformAPI.getExternalStorageAvailable() end

---In kilobytes.
---@return integer
function PlatformAPI.getFreeMemory() end

---@return string?
function PlatformAPI.getLocalMacAddress() end

---One of the NET_STATE texts.
---@return string?
function PlatformAPI.getNetworkType() end

---@return integer
function PlatformAPI.getScreenBrightness() end

---@return string?
function PlatformAPI.getStorageInfos() end

---In kilobytes.
---@return integer
function PlatformAPI.getTotalMemory() end

---@return integer
function PlatformAPI.getWifiSignal() end

---@param brightness integer
function PlatformAPI.setBrightness(brightness) end

---An image effect that has a shader.
---@class PostEffectBase: Component
---@field shader Shader?
PostEffectBase = {}

---A few values that are kept between launches.
---@class Preferences
Preferences = {}

---@param key string
function Preferences.DeleteKey(key) end

---@param key string
---@param fallback number?
---@return number
function Preferences.GetFloat(key, fallback) end

---@param key string
---@param fallback integer?
---@return integer
function Preferences.GetInt(key, fallback) end

---@param key string
---@param fallback string?
---@return string
function Preferences.GetString(key, fallback) end

---@param key string
---@return boolean
function Preferences.HasKey(key) end

---@param key string
---@param value number
function Preferences.SetFloat(key, value) end

---@param key string
---@param value integer
function Preferences.SetInt(key, value) end

---@param key string
---@param value string
function Preferences.SetString(key, value) end

---Simple shapes, 1 across. The capsule is 2 high and the quad faces -z.
---@enum PrimitiveType
PrimitiveType = {
  Quad = 0,
  Plane = 1,
  Box = 2,
  Sphere = 3,
  Capsule = 4,
}

---The effects of each quality level.
---@class QualityEffect: Component
---@field Length integer Setting it resizes `effectArray`.
---@field effectArray QualityEffectInfo[]
QualityEffect = {}

---The effects of one quality level.
---@class QualityEffectInfo
---@field EffectLength integer Setting it resizes `effects`.
---@field RefLength integer Setting it resizes `refStars`.
---@field effects AnimEffectInfo[]
---@field refStars integer[] Reads as a copy: assign the whole table.
---@field star integer
---@overload fun(): QualityEffectInfo
QualityEffectInfo = {}

---@return QualityEffectInfo?
function QualityEffectInfo.New() end

---@class Quaternion
Quaternion = {}

---Turns about z, then x, then y, in degrees.
---@param x number
---@param y number
---@param z number
---@return Quaternion
function Quaternion.Euler(x, y, z) end

---@param forward Vector3
---@param up Vector3?
---@return Quaternion
function Quaternion.LookRotation(forward, up) end

---@param rotation Quaternion
---@return Vector3
function Quaternion.ToEuler(rotation) end

---Turns its object to random local angles when enabled.
---@class RandomRotate: Component
---@field maxX number
---@field maxY number
---@field maxZ number
---@field minX number
---@field minY number
---@field minZ number
---@field open boolean While it is off, the object is left alone.
RandomRotate = {}

---Keeps the list of a model's materials, and sets properties and fades on all of them.
---@class RenderObjectHandler: Component
---@field _matColor Color
---@field _outline number
---@field _shadowHeight number
---@field actionList function[]
---@field batchObjs table<integer, RenderObjectHandler?> Static. Read-only. The handlers that are awake, by instance id.
---@field isIndependentUpdate boolean Whether fades run on unscaled time.
---@field matColor Color Sets "_ColorAlpha" on every material.
---@field matList Material[] A copy; `SetMats` replaces the list.
---@field outline number Sets "_Outline" on every material.
---@field setflag integer The flags of the values that have been set, which new materials get too.
---@field shadowHeight number Sets "_Terrain" on every material.
RenderObjectHandler = {
  flagShadowHeight = 1,
  flagMatColor = 2,
  flagOutline = 4,
}

---Lists the renderer's materials.
---@param rend Renderer
function RenderObjectHandler:AddRenderObj(rend) end

---Cuts the renderer back to its first materials, and takes those off the list.
---@param rend Renderer
---@param oriMatCnt integer
function RenderObjectHandler:DelRenderObj(rend, oriMatCnt) end

---@param action function?
function RenderObjectHandler:DoMatsAction(action) end

---Runs the queued actions on each material, and empties the queue.
function RenderObjectHandler:DoMatsActionList() end

---@param name string
---@param time number
function RenderObjectHandler:FadeHide(name, time) end

---Takes "_Alpha" from 0 to 1 on the materials whose name contains `name`.
---@param name string
---@param time number
function RenderObjectHandler:FadeShow(name, time) end

---The handler with that `instanceId`.
---@param id integer
---@return RenderObjectHandler?
function RenderObjectHandler.GetBatchObject(id) end

---@param rend Renderer?
---@param mat Material?
function RenderObjectHandler:RenderAddMat(rend, mat) end

---Removes the renderer's materials whose name contains `name`.
---@param rend Renderer
---@param name string
function RenderObjectHandler:RenderDelMat(rend, name) end

---Destroys the renderer's materials after the first `cnt`.
---@param rend Renderer
---@param cnt integer
function RenderObjectHandler:RenderResizeMatCnt(rend, cnt) end

---@param mats Material[]
function RenderObjectHandler:SetMats(mats) end

---@param k string
---@param color Color
function RenderObjectHandler:SetMatsColor(k, color) end

---@param k string
---@param v number
function RenderObjectHandler:SetMatsFloat(k, v) end

---@param k string
---@param v integer
function RenderObjectHandler:SetMatsInt(k, v) end

---@param k string
---@param v Vector4
function RenderObjectHandler:SetMatsVector(k, v) end

---Gives a material those of the three values that have been set.
---@param mat Material
function RenderObjectHandler:UpdateMatValue(mat) end

---A texture that cameras and blits draw into.
---@class RenderTexture: Texture
---@overload fun(width: integer, height: integer): RenderTexture
RenderTexture = {}

---It lives until it is destroyed.
---@param width integer
---@param height integer
---@return RenderTexture
function RenderTexture.New(width, height) end

---A new texture with what has been drawn, whose pixels can be read and encoded.
---@return Texture
function RenderTexture:ReadPixels() end

---A component that cameras draw.
---@class Renderer: Component
---@field bounds {center: Vector3, size: Vector3, min: Vector3, max: Vector3} Read-only.
---@field isVisible boolean Read-only. Whether a camera saw it in the last frame.
---@field lightmapIndex integer Its entry in `LightmapSettings.lightmaps`, from 0; -1 for none.
---@field lightmapScaleOffset Vector4
---@field material Material? The same for the first one only.
---@field materials Material[] Reading them gives the renderer copies of its own, which are destroyed with it.
---@field sharedMaterial Material?
---@field sharedMaterials Material[] One for each sub-mesh. Other renderers may be using them too.
---@field sortingOrder integer Lower orders are drawn first, whatever their render queues.
Renderer = {}

---A renderer's place in an InstanceLightmapData.
---@class RendererInfo
---@field lightmapIndex integer In `m_Lightmaps`, from 0.
---@field lightmapOffsetScale Vector4 The scale in x and y, the offset in z and w.
---@field renderer Renderer?
RendererInfo = {}

---The overlay that shows while requests wait. It resets when the gateway link closes.
---@class RequestLoadingTip: Component
RequestLoadingTip = {}

function RequestLoadingTip.Reset() end

---Makes it from the game's template. Until then the other functions do nothing.
function RequestLoadingTip.Setup() end

---Counts a request. The collider blocks input; a positive time resets the overlay.
---@param tip string
---@param showCircle boolean
---@param boxCollider boolean
---@param autoCloseTime number
function RequestLoadingTip.Show(tip, showCircle, boxCollider, autoCloseTime) end

---Counts one less, and hides the overlay after the last.
---@param tip string
function RequestLoadingTip.Stop(tip) end

---Loads assets by path. What takes an event id answers through the global callback, with that id,
---the path, and the asset or nil.
---@class ResourceManager
---@field autoUnloadAtlas boolean Static.
ResourceManager = {}

---Keeps the path's loaded bundle, and those that it needs, from being unloaded.
---@param path string
function ResourceManager.AddAssetBundleRef(path) end

---Answers the loads that have not started with nil, other than those of UI bundles.
function ResourceManager.CleanLoadQueue() end

---@param path string
function ResourceManager.DelAssetBundleRef(path) end

---@return string
function ResourceManager.GetPersistentDataPath() end

---Whether the manifest lists the path's bundle.
---@param path string
---@return boolean
function ResourceManager.IsExist(path) end

---@param path string
---@return Object?
function ResourceManager.Load(path) end

---Also keeps the asset from `UnloadUnusedAssets`.
---@param path string
---@return Object?
function ResourceManager.LoadAnim(path) end

---Also keeps the asset from `UnloadUnusedAssets`.
---@param eventId integer
---@param path string
---@param priority number
function ResourceManager.LoadAnimAsync(eventId, path, priority) end

---Always nil.
---@param path string
---@param type table|string
---@return Object?
function ResourceManager.LoadAnimController(path, type) end

---Always empty.
---@param path string
---@return Object[]
function ResourceManager.LoadAssets(path) end

---Lower priorities are served first; 100 is the usual one.
---@param eventId any
---@param path string
---@param priority any
function ResourceManager.LoadAsync(eventId, path, priority) end

---Also keeps the asset from `UnloadUnusedAssets`.
---@param eventId integer
---@param path string
---@param priority number
function ResourceManager.LoadDynamicAtlasAsync(eventId, path, priority) end

---Reads a file of the package and answers at once. One that it lacks is empty.
---@param eventId integer
---@param path string
function ResourceManager.LoadStreamingAssetsText(eventId, path) end

---Reads a file of the package and answers at once. A failed read has no pixels.
---@param eventId integer
---@param path string
function ResourceManager.LoadStreamingAssetsTexture(eventId, path) end

---@param asset Object?
function ResourceManager.UnloadAsset(asset) end

---With `unloadAll`, the assets that were loaded from the bundles are destroyed too.
---@param path string
---@param unloadAll boolean
function ResourceManager.UnloadAssetBundle(path, unloadAll) end

---Has no effect.
---@param unloadAll boolean
function ResourceManager.UnloadAtlas(unloadAll) end

---Unloads every bundle without references, other than atlases and fonts.
function ResourceManager.UnloadUnusedAssetBundle() end

---Frees the assets that neither a scene object nor a script uses.
function ResourceManager.UnloadUnusedAssets() end

---Switches to the language of the preference "GameLanguageName".
---@param jianTiChangeAtlas boolean
function ResourceManager.UpdateLanguageName(jianTiChangeAtlas) end

---The framework's pools of copies of templates.
---@class ResourcePoolManager: Component
ResourcePoolManager = {}

---A fading band along the way that its object has come.
---@class Ribbon: Renderer
---@field emitting boolean While it is off nothing is added, which leaves a gap.
---@field endColor Color
---@field endWidth number
---@field lifetime number
---@field minPointDistance number
---@field pointCount integer Read-only.
---@field startColor Color
---@field startWidth number Where the band is new, in world units.
Ribbon = {}

function Ribbon:Clear() end

---What the game runs on.
---@enum RuntimePlatform
RuntimePlatform = {
  Linux = 0,
  Windows = 1,
  Android = 2,
  IOS = 3,
}

---The channel SDK. Off Android its calls give false or nil.
---@class SPSDK
---@field luaCallback function? Static.
SPSDK = {
  SDK_JAVA_CLASS = "com.tarnvale.w2.TVSDKPlugin",
}

function SPSDK.Bind() end

function SPSDK.CheckAgreement() end

---@param json string
function SPSDK.ConsumeGameCoin(json) end

---Always gives false.
---@return boolean
function SPSDK.DoExiter() end

---@param json string
function SPSDK.DoPay(json) end

---Only logs its arguments.
---@param extWay string
---@param dataJson string
function SPSDK.DoPayExt(extWay, dataJson) end

---@param json string
function SPSDK.DoPaySuccess(json) end

function SPSDK.EnterSdkBBS() end

function SPSDK.EnterUserCenter() end

function SPSDK.Exit() end

---@param json string
function SPSDK.GainGameCoin(json) end

---@return string?
function SPSDK.GetAdDeviceId() end

---@return string?
function SPSDK.GetAppName() end

---@return string?
function SPSDK.GetChannelId() end

---@return string?
function SPSDK.GetGameId() end

---@return string?
function SPSDK.GetMutilPackageId() end

---@return string?
function SPSDK.GetSubChannelId() end

function SPSDK.HideFloatToolBar() end

function SPSDK.Init() end

---@return boolean
function SPSDK.IsSupportBBS() end

---@return boolean
function SPSDK.IsSupportLogout() end

---@return boolean
function SPSDK.IsSupportShowOrHideToolbar() end

---@return boolean
function SPSDK.IsSupportUserCenter() end

function SPSDK.Login() end

---Always gives false.
---@return boolean
function SPSDK.Logout() end

---@param json string?
function SPSDK.OnSdkCallback(json) end

---@param account string
---@param uid string
function SPSDK.Regster(account, uid) end

---`callback` gets each result as JSON text with the keys type, code and data.
---@param callback function?
function SPSDK.SetLuaCallback(callback) end

function SPSDK.Setup() end

function SPSDK.ShowFloatToolBar() end

---@param roleJson string
function SPSDK.SubmitRoleData(roleJson) end

function SPSDK.SwitchAccount() end

---@param uid string
function SPSDK.UpdateUserInfo(uid) end

---Loads, activates and unloads scenes.
---@class SceneManagers: Component
---@field async AsyncOperation?
---@field callBack function?
---@field scenePath string
SceneManagers = {}

---@param sceneName string
---@return boolean
function SceneManagers:IsLoadScene(sceneName) end

---Loads "Scene/NAME/Scene/NAME.scene", without the bundles that it depends on.
---@param sceneName string
---@param additive boolean
function SceneManagers:LoadScene(sceneName, additive) end

---Lets go of the callback.
function SceneManagers:OnDestroy() end

---@param sceneName string
---@return boolean
function SceneManagers:SetActiveScene(sceneName) end

---It is called with "complete" whenever a scene has loaded.
---@param callBack function?
function SceneManagers:SetCallBack(callBack) end

function SceneManagers:UnLoadAllUnActiveSceneAsync() end

---@param sceneName string
function SceneManagers:UnloadSceneAsync(sceneName) end

---A named node of a scene that carries components.
---@class SceneObject: Object
---@field activeSelf boolean Read-only.
---@field isActive boolean Read-only. Active itself, under active ancestors, and in a scene.
---@field layer integer
---@field path string Read-only.
---@field transform Transform Read-only.
---@overload fun(name: string, parent: Transform?): SceneObject
SceneObject = {}

---@param type table|string
---@return Component
function SceneObject:AddComponent(type) end

---The first active object whose path ends in `path`.
---@param path string
---@return SceneObject?
function SceneObject.Find(path) end

---The descendant at a path of names, active or not.
---@param path string
---@return SceneObject?
function SceneObject:FindChild(path) end

---@param type table|string
---@return Component?
function SceneObject:GetComponent(type) end

---@param type table|string
---@param includeInactive boolean?
---@return Component?
function SceneObject:GetComponentInChildren(type, includeInactive) end

---@param type table|string
---@return Component?
function SceneObject:GetComponentInParents(type) end

---@param type table|string
---@return Component[]
function SceneObject:GetComponents(type) end

---@param type table|string
---@param includeInactive boolean?
---@return Component[]
function SceneObject:GetComponentsInChildren(type, includeInactive) end

---@param type table|string
---@return Component
function SceneObject:GetOrAddComponent(type) end

---A copy of a template or a live object, with everything below it.
---@param original SceneObject
---@param parent Transform?
---@return SceneObject
function SceneObject.Instantiate(original, parent) end

function SceneObject:KeepAcrossScenes() end

---@param name string
---@param parent Transform?
---@return SceneObject
function SceneObject.New(name, parent) end

---@param active boolean
function SceneObject:SetActive(active) end

---@param layer integer
function SceneObject:SetLayerWithDescendants(layer) end

---Numbers the parts of a template.
---@class SceneObjectContainer: Component
---@field objectArray SceneObjectIndex[]
SceneObjectContainer = {}

---Takes the place of the object with that id, which it may destroy at once.
---@param key integer
---@param object SceneObject?
---@param destoryOld boolean
function SceneObjectContainer:Add(key, object, destoryOld) end

---@param id integer
---@return SceneObject?
function SceneObjectContainer:Get(id) end

---@return table<integer, SceneObject?>
function SceneObjectContainer:GetAll() end

---An entry of a SceneObjectContainer.
---@class SceneObjectIndex
---@field gameObject SceneObject?
---@field id integer
SceneObjectIndex = {}

---A scene being loaded or unloaded.
---@class SceneOperation: AsyncOperation
---@field succeeded boolean Read-only.
SceneOperation = {}

---Drives a development scene through the global table "testmain".
---@class SceneRunTool: Component
---@field effectSerial1 Vector3[]
---@field effectSerial2 string[]
---@field itemLen integer
---@field mapId integer
---@field speed integer After `Test`, each change goes to testmain.SetSceneRunSpeed.
SceneRunTool = {}

function SceneRunTool:OutPut() end

---Calls AddScene, SetSceneItemLen, SetSceneRunSpeed and StartTestScene.
function SceneRunTool:Test() end

---An item of a development scene.
---@class SceneRunToolInfo
---@field offset integer
---@field path string
---@field pos Vector3
SceneRunToolInfo = {}

---Loads and unloads scenes, each at the start of the next frame.
---@class Scenes
Scenes = {}

---Loads a scene of a loaded bundle, or a built-in one.
---@param name string
---@param additive boolean?
---@return SceneOperation?
function Scenes.LoadAsync(name, additive) end

---@param name string
---@return SceneOperation?
function Scenes.UnloadAsync(name) end

---The screen, in pixels from its bottom-left corner.
---@class Screen
---@field height integer Static. Read-only.
---@field orientation ScreenOrientation Static. Read-only.
---@field safeArea Rect Static. Read-only.
---@field width integer Static. Read-only.
Screen = {}

---Stays over a thing in the world, and hides its children while that is out of view.
---@class ScreenFollowTarget: Component
---@field AlwaysVisible boolean
---@field disableIfInvisible boolean When false, only a target behind the camera hides it.
---@field gameCamera Camera? By default, the one that draws the target's layer.
---@field offset Vector3
---@field target Transform? Must be set by the time it starts.
---@field uiCamera Camera? By default, the one that draws its own layer.
ScreenFollowTarget = {}

---@param val boolean
function ScreenFollowTarget:SetVisible(val) end

---Which way up the device is held.
---@enum ScreenOrientation
ScreenOrientation = {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
}

---Moves its object along screen points.
---@class ScreenPathMove: Component
ScreenPathMove = {}

---`transTime` has the seconds of each segment. Over its last `smooth` part, from 0 to 1, a segment
---bends into the next.
---@param uiCam Camera
---@param srcPos Vector2[]
---@param transTime number[]
---@param smooth number
function ScreenPathMove:Set(uiCam, srcPos, transTime, smooth) end

---Keeps panels clear of the notch of the phones that it knows. On any other device it changes
---nothing.
---@class ScreenResizeManager
---@field Instance ScreenResizeManager Static. Read-only.
---@field OnOrientationChanged function? Called before that one, without arguments.
---@field luaOnOrientationChanged function?
ScreenResizeManager = {}

---@param widget UIWidget?
function ScreenResizeManager:ForceScreenSize(widget) end

---@return integer
function ScreenResizeManager.GetPhoneState() end

---The safe rectangle as the phone is now held.
---@return ScreenResizeManager.Rect?
function ScreenResizeManager:GetRect() end

---This and the three after it are player preferences; the manager goes by the device.
---@return integer
function ScreenResizeManager.GetScreenOrientation() end

---@return boolean
function ScreenResizeManager:IsNeedResize() end

---@return boolean
function ScreenResizeManager:IsOrientationRight() end

---Gives the first panel on or below `obj` that rectangle, and updates the anchors.
---@param obj SceneObject
---@param clip boolean
function ScreenResizeManager:ResizePanel(obj, clip) end

---Has the widget cover the whole screen, notch included, and `fill` more.
---@param widget UIWidget?
---@param fill number
function ScreenResizeManager:ScreenFilling(widget, fill) end

---`fn` is called, with itself as its argument, after the phone was turned round.
---@param fn function?
function ScreenResizeManager:SetOnOrientationChangedCallback(fn) end

---@param value integer
function ScreenResizeManager.SetPhoneState(value) end

---@param value integer
function ScreenResizeManager.SetScreenOrientation(value) end

---A safe area, in UI units.
---@class ScreenResizeManager.Rect
---@field Bottom number
---@field Height number
---@field Left number This and the three after it are the insets from the screen's edges.
---@field Right number
---@field ScreenHeight number
---@field ScreenWidth number
---@field Top number
---@field Width number
---@field X number With `Y`, the offset of its centre from the screen's.
---@field Y number
ScreenResizeManager.Rect = {}

---An event with any number of handlers.
---@class ScriptEvent
ScriptEvent = {}

---@param handler function?
function ScriptEvent:Add(handler) end

---@param handler function?
function ScriptEvent:Remove(handler) end

---A GLSL program with its drawing state.
---@class Shader: Object
---@field isSupported boolean Read-only.
Shader = {}

---Among the loaded shaders, else among the package's built-in ones.
---@param name string
---@return Shader?
function Shader.Find(name) end

---Draws its camera's image, blurred, into `destinations` instead of the camera's target. The
---built-in shader for it is "Image/Blur".
---@class SimpleBlurEffect: PostEffectBase
---@field BlurRadius number
---@field destinations RenderTexture?
---@field downSample integer How often the image is halved first.
---@field iteration integer
SimpleBlurEffect = {}

---Draws a mesh whose vertices follow bones.
---@class SkinnedMeshRenderer: Renderer
---@field bones Transform[] One for each bind pose of the mesh.
---@field sharedMesh Mesh?
SkinnedMeshRenderer = {}

---An on/off switch beside a button, with a slider on the child "Slider" and a `UIAnchor` on the
---child "Thumb".
---@class SliderToggle: Component
---@field OnSliderToggleClick function? Called after a click, with the new state.
---@field sprite UISprite? Read-only.
SliderToggle = {}

---@return boolean
function SliderToggle:GetState() end

---@param isOpen boolean
function SliderToggle:SetState(isOpen) end

---The link to one service of the gateway.
---@class SocketManager: Component
---@field Instance SocketManager? Static. Read-only.
---@field IsOnLink boolean Static. True from the moment the service is found until a close or a leave notice.
---@field OnHAConnected ScriptEvent? Read-only. The service has been found.
---@field OnHaCloseed ScriptEvent? Read-only. The link has closed; handlers get the close code.
---@field OnHaError ScriptEvent? Read-only. The service is missing; handlers get ERROR_socket_close.
---@field OnLeaveEvent ScriptEvent? Read-only. The gateway has sent its leave notice.
---@field OnStateEvent ScriptEvent? Read-only. The gateway has reported a stage, which handlers get.
SocketManager = {
  ERROR_socket_close = "",
}

---The callback hears of it in the next frame, whatever the flag.
---@param needDispatcher boolean?
function SocketManager:Close(needDispatcher) end

---Tries `port` and then the settings' other ports. `haver` has no effect.
---@param host string
---@param port integer
---@param haver integer
---@param serviceId integer
function SocketManager:Connect(host, port, haver, serviceId) end

function SocketManager.CreateInstance() end

---Stops the silence watchdog, and nothing else.
function SocketManager:Destroy() end

---The same, and gives the request.
---@param url string
---@return WebRequest?
function SocketManager:Get(url) end

---@return HaConnector?
function SocketManager:GetHaConnector() end

---@return string
function SocketManager:GetServerIp() end

---@return integer
function SocketManager:GetServerPort() end

---@return boolean
function SocketManager:IsConnectedToHA() end

---@return boolean
function SocketManager:IsJoinedToHA() end

---@return boolean
function SocketManager:IsSetup() end

---What runs when the application quits: it closes the link.
function SocketManager:OnQuit() end

---Downloads a zlib stream and delivers its content like a message.
---@param url string
function SocketManager:ReqVideoRecord(url) end

---Sends a message to the service. An error until that has been found.
---@param bytes string
function SocketManager:Send(bytes) end

---It gets (1) when the service is found, (2, 4) when it is missing, (3) on login, (6) when the link
---has closed and (255, bytes) for each message.
---@param callback function?
function SocketManager:SetCallback(callback) end

---It gets the code and the reason of the gateway's leave notice.
---@param callback function?
function SocketManager:SetLevelCall(callback) end

---It is called, with itself, when a download fails.
---@param callback function?
function SocketManager:SetWWWErrorCall(callback) end

function SocketManager:Setup() end

---The first argument of the gateway's callback.
---@enum SocketManager.TcpEvent
SocketManager.TcpEvent = {
  ConnnectSuccess = 1,
  ConnnectFail = 2,
  ConnnectStateSuccess = 3,
  SendSuccess = 4,
  ReceiveSuccess = 5,
  Exception = 6,
  Disconnect = 7,
  SendFail = 8,
  ReceiveFail = 9,
  ReceiveMessage = 255,
}

---Keeps copies of templates for reuse.
---@class SpawnPool: Component
---@field poolName string
---@field prefabs table<string, Transform?> The templates, by name.
SpawnPool = {}

---A purchase as the store reports it.
---@class StoreTransaction
---@field productIdentifier string
---@field receipt string
---@field state StoreTransaction.State
---@field transactionIdentifier string
StoreTransaction = {}

---How a purchase ended.
---@enum StoreTransaction.State
StoreTransaction.State = {
  Purchased = 0,
  Failed = 1,
  Deferred = 2,
  Restored = 3,
}

---The trail of a blade, whose width lies along the object's y axis.
---@class SweepTrail: Ribbon
SweepTrail = {}

---Reports a quick, straight swipe that starts on its object.
---@class SwipeEventHandler: Component
---@field directionTolerance number
---@field methodName string
---@field minDistance number A step of the drag that is shorter, in pixels, is passed over.
---@field minVelocity number A step's length over the seconds since the press; a slower one fails the swipe.
---@field onSwipe function? Called on release, with the direction.
---@field target SceneObject? Is sent the message `methodName` with the direction.
---@field validDirections integer A `SwipeDirection`, or the sum of several. At first there is none.
SwipeEventHandler = {}

---The ways of a swipe, as flags.
---@enum SwipeEventHandler.SwipeDirection
SwipeEventHandler.SwipeDirection = {
  None = 0,
  Right = 1,
  Left = 2,
  Up = 4,
  Down = 8,
  Horizontal = 3,
  Vertical = 12,
  All = 15,
}

---A plain TCP link that carries byte strings as frames.
---@class TcpClient
---@field IsConnected boolean Read-only.
---@field frameProcessCount integer Has no effect.
---@field serverIp string
---@field serverPort integer
---@overload fun(): TcpClient
TcpClient = {}

---Ends the connection and drops the callback.
function TcpClient:Close() end

---Gives nil when the connect has started, and otherwise the reason.
---@param ip string
---@param port integer
---@return string?
function TcpClient:Connect(ip, port) end

---@return TcpClient?
function TcpClient.New() end

---Ends the client for good. Until then it lives on, even when no script holds it.
function TcpClient:Release() end

---Sends one frame of 1 to 65,535 bytes.
---@param bytes string?
function TcpClient:Send(bytes) end

---It gets a TcpEvent, and with it a message's bytes or a failure's text.
---@param callback function?
function TcpClient:SetCallback(callback) end

---Delivers the waiting events now, as each frame does.
function TcpClient:Update() end

---The first argument of a TcpClient's callback.
---@enum TcpEvent
TcpEvent = {
  ConnnectSuccess = 1,
  ConnnectFail = 2,
  SendSuccess = 4,
  ReceiveSuccess = 5,
  Exception = 6,
  Disconnect = 7,
  SendFail = 8,
  ReceiveFail = 9,
  ReceiveMessage = 255,
}

---Hosts "testmain" in a development scene.
---@class TestLuaMain: Component
TestLuaMain = {}

---A content file as it is.
---@class TextAsset: Object
---@field text string Read-only.
TextAsset = {}

---An image to draw with. Pixel (0, 0) is at the bottom left.
---@class Texture: Object
---@field filterMode FilterMode
---@field height integer Read-only.
---@field transparentBlack Texture Static. Read-only.
---@field white Texture Static. Read-only.
---@field width integer Read-only.
---@field wrapMode TextureWrapMode
---@overload fun(width: integer, height: integer): Texture
Texture = {}

---The quality runs from 1 to 100, and is 75 when left out.
---@param quality integer?
---@return string
function Texture:EncodeToJPG(quality) end

---@return string
function Texture:EncodeToPNG() end

---@param x integer
---@param y integer
---@return Color
function Texture:GetPixel(x, y) end

---@param u number
---@param v number
---@return Color
function Texture:GetPixelBilinear(u, v) end

---From PNG, JPEG or TGA; false, with nothing changed, when the bytes are none of these.
---@param bytes string
---@return boolean
function Texture:LoadImage(bytes) end

---A transparent one, of at most 8192 a side. It lives until it is destroyed.
---@param width integer
---@param height integer
---@return Texture
function Texture.New(width, height) end

---@param x integer
---@param y integer
---@param color Color
function Texture:SetPixel(x, y, color) end

---How a texture is sampled beyond its edges.
---@enum TextureWrapMode
TextureWrapMode = {
  Repeat = 0,
  Clamp = 1,
}

---Frame time and game time, in seconds.
---@class Time
---@field delta number Static. Read-only.
---@field frame integer Static. Read-only.
---@field now number Static. Read-only.
---@field scale number Static.
---@field sinceStartup number Static. Read-only. Real time, which also moves during a frame.
---@field unscaledDelta number Static. Read-only.
---@field unscaledNow number Static. Read-only.
Time = {}

---The local date and time, counted from the start of year 1.
---@class Timer
Timer = {}

---In whole milliseconds.
---@return integer
function Timer.GetTickMS() end

---In whole seconds.
---@return integer
function Timer.GetTickS() end

---In ticks of 100 nanoseconds, of which a number loses the lowest digits.
---@return integer
function Timer.GetTicks() end

---What a finger did in this frame.
---@enum TouchPhase
TouchPhase = {
  Began = 0,
  Moved = 1,
  Stationary = 2,
  Ended = 3,
  Canceled = 4,
}

---A trail that turns its face to the camera.
---@class TrailRenderer: Ribbon
TrailRenderer = {}

---A scene object's place in the hierarchy and in space.
---@class Transform: Component
---@field childCount integer Read-only.
---@field children Transform[] Read-only.
---@field eulerAngles Vector3
---@field forward Vector3 Read-only.
---@field localEulerAngles Vector3
---@field localPosition Vector3
---@field localRotation Quaternion
---@field localScale Vector3
---@field parent Transform? Read-only.
---@field position Vector3
---@field right Vector3 Read-only.
---@field rotation Quaternion
---@field siblingIndex integer Counted from 0.
---@field up Vector3 Read-only.
---@field worldScale Vector3 Read-only.
Transform = {}

---@param path string
---@return Transform?
function Transform:Find(path) end

---@param point Vector3
---@return Vector3
function Transform:InverseTransformPoint(point) end

---@param target Vector3
---@param up Vector3?
function Transform:LookAt(target, up) end

---@param parent Transform?
---@param keepWorldPlacement boolean?
function Transform:SetParent(parent, keepWorldPlacement) end

---@param point Vector3
---@return Vector3
function Transform:TransformPoint(point) end

---Fades the widget or panel of its object, in unscaled time, while enabled.
---@class TweenAlpha: Component
---@field delay number
---@field duration number
---@field from number
---@field onFinished function|function[]|nil
---@field style TweenAlpha.Style
---@field to number
TweenAlpha = {}

---Fades once from the present alpha.
---@param object SceneObject
---@param duration number
---@param alpha number
---@return TweenAlpha
function TweenAlpha.Begin(object, duration, alpha) end

---@param forward boolean
function TweenAlpha:Play(forward) end

function TweenAlpha:ResetToBeginning() end

---What a fade does at its end.
---@enum TweenAlpha.Style
TweenAlpha.Style = {
  Once = 0,
  Loop = 1,
  PingPong = 2,
}

---Shows a list of sprite names in turn on its object's sprite.
---@class TweenSprite: Component
---@field mLoopDelayTimes number[] The pauses between passes, in a round that begins with the second.
---@field mPlaying boolean
---@field mSpriteNames string[]
---@field mStartDelay number
---@field mSwitchCD number Seconds for each name.
TweenSprite = {}

---From the beginning.
function TweenSprite:Play() end

function TweenSprite:ResetToBeginning() end

---A value that is left out stays as it is.
---@param names string[]
---@param switchCD number?
---@param startDelay number?
---@param loopDelayTimes number[]?
function TweenSprite:Set(names, switchCD, startDelay, loopDelayTimes) end

---@param names string[]
---@param switchCD number
---@param startDelay number
---@param loopDelayTime number
function TweenSprite:Set(names, switchCD, startDelay, loopDelayTime) end

function TweenSprite:Stop() end

---Spreads its children evenly over its own width or height.
---@class UIAdaptGrid: UIWidget
---@field mArrangement UIAdaptGrid.Arrangement
---@field mHideInactive boolean
UIAdaptGrid = {}

function UIAdaptGrid:Reposition() end

---From left to right, or from top to bottom.
---@enum UIAdaptGrid.Arrangement
UIAdaptGrid.Arrangement = {
  Horizontal = 0,
  Vertical = 1,
}

---Pins its object to a corner, a side or the centre of a target.
---@class UIAnchor: Component
---@field offset Vector2
---@field runOnlyOnce boolean
---@field side UIWidget.Pivot
---@field target SceneObject|string|nil "parent", "screen" or an object.
UIAnchor = {}

function UIAnchor:Reposition() end

---Places its children: once before it is first drawn, and then when asked to.
---@class UIArranger: Component
---@field hideInactive boolean
---@field pivot UIWidget.Pivot
---@field sorting UIArranger.Sorting
UIArranger = {}

---@return Transform[]
function UIArranger:GetChildList() end

function UIArranger:Reposition() end

---Once, before the next drawing.
function UIArranger:RepositionLater() end

---Children are taken in the order of the hierarchy, or of their names.
---@enum UIArranger.Sorting
UIArranger.Sorting = {
  None = 0,
  Alphabetic = 1,
}

---Named pictures within one texture.
---@class UIAtlas: Component
---@field alphaTextue Texture? Read-only. The texture in the "_AlphaTex" slot of its material.
---@field material Material?
---@field replacement UIAtlas? Another atlas that answers in this one's place.
---@field sprites UISpriteData[]
---@field texture Texture?
UIAtlas = {}

---@param name string
---@return UISpriteData?
function UIAtlas:GetSprite(name) end

---Call it after changing one of its sprites.
function UIAtlas:MarkAsChanged() end

---A widget that shows one picture.
---@class UIBasicSprite: UIWidget
---@field drawRegion Rect The part of the rectangle that is drawn, in fractions of it.
---@field spriteType UISprite.Type
UIBasicSprite = {}

---Sorts one renderer among the widgets, by its shared material.
---@class UIBoneRenderQueue: UIRenderQueueProxy
---@field _PerRenderer Renderer? Without one set, the first on or below its object.
UIBoneRenderQueue = {}

---Calls `onClick` when its object, which needs a collider, is clicked.
---@class UIButton: Component
---@field disabledColor Color
---@field hover Color
---@field isEnabled boolean
---@field onClick function|function[]|nil
---@field pressed Color
---@field state UIButton.State Read-only.
---@field target UIWidget? The widget that the three colours tint; without one, that of its own object.
UIButton = {}

---How a button looks.
---@enum UIButton.State
UIButton.State = {
  Normal = 0,
  Hover = 1,
  Pressed = 2,
  Disabled = 3,
}

---Beside a camera, sends pointer and key events to the UI objects that it sees.
---@class UICamera: Component
---@field current UICamera? Static. Read-only.
---@field currentCamera Camera? Static. Read-only.
---@field dragThreshold number In screen pixels.
---@field eventHandler UICamera? Static. Read-only. The active UI camera of greatest depth.
---@field eventReceiverMask integer
---@field hoveredObject SceneObject? Static. Read-only.
---@field isDragging boolean Static. Read-only.
---@field lastEventPosition Vector2 Static. Read-only. In screen pixels from the bottom-left corner.
---@field lastWorldPosition Vector3 Static. Read-only.
---@field rangeDistance number
---@field selectedObject SceneObject? Static.
---@field tooltipDelay number
UICamera = {}

---@param layer integer
---@return Camera?
function UICamera.FindCameraForLayer(layer) end

---The UI object that a pointer there would be over.
---@param screenPoint Vector2
---@return SceneObject?
function UICamera.Raycast(screenPoint) end

---Makes the scroll view above it come to rest with one of its children in the centre.
---@class UICenterOnChild: Component
---@field centeredObject SceneObject? Read-only.
---@field onCenter function? Called with the chosen child as the view sets off.
---@field springStrength number
UICenterOnChild = {}

---@param target Transform
function UICenterOnChild:CenterOn(target) end

function UICenterOnChild:Recenter() end

---Detaches it from its scroll view.
function UICenterOnChild:RemoveForObject() end

---Called whenever the view has arrived.
---@param callback function?
function UICenterOnChild:SetCallback(callback) end

---Calls that callback now.
function UICenterOnChild:onFinished() end

---Hides `target` whenever it is enabled, and shows it after `delay`.
---@class UIDelayPlayer: Component
---@field delay number
---@field reset boolean Set it to start over.
---@field target Transform?
UIDelayPlayer = {}

---Lets an object outside a scroll view, such as its background, scroll it.
---@class UIDragScrollView: Component
---@field scrollView UIScrollView?
UIDragScrollView = {}

---Sorts all the renderers of an effect among the widgets.
---@class UIEffectRenderQueue: UIRenderQueueProxy
---@field needClip boolean Whether their "_ClipRange" is the panel's region rather than the whole view.
UIEffectRenderQueue = {}

function UIEffectRenderQueue:RecalculateEffectRegion() end

---Draws an effect with the nearest widget above.
---@class UIEffectRenderQueueSync: Component
---@field additiveQueue integer Added to that widget's render queue.
---@field needClip boolean
UIEffectRenderQueueSync = {}

---Draws the emoji of the label above it, which makes it when it needs it.
---@class UIEmojiTexture: UITexture
UIEmojiTexture = {}

---Forwards the UI events of its object to the global event callback, as (id, type, ...).
---@class UIEventHandler: Component
UIEventHandler = {}

---1 submit, 2 click, 3 double click, 5 press (pressed), 6 select, 7 wheel, 8 change, 9 focus
---change, 11 drag start, 12 drag (delta), 13 drag out, 14 drag over, 15 drag end; of a scroll view
---21 drag started, 22 drag finished, 23 momentum, 24 stopped; 31 centred (object), 41 clip moved
---(true), 51 validate (character; return the one to take), 52 wrap-content item (item, wrap index,
---real index); of a video player 61 prepared, 62 ended or looped.
---@param type any
function UIEventHandler:AddEventType(type) end

---Forwards (id, type) now.
---@param type any
function UIEventHandler:Call(type) end

---@param type any
function UIEventHandler:DelEventType(type) end

---The handler under this one at the last pointer position: what it was dropped on.
---@return UIEventHandler?
function UIEventHandler:GetUnderHandler() end

---@param id any
function UIEventHandler:SetEventID(id) end

---Hands the events of its object to functions, each called with that object first.
---@class UIEventListener: Component
---@field onClick function?
---@field onDoubleClick function?
---@field onDrag function?
---@field onDragEnd function?
---@field onDragOut function?
---@field onDragOver function?
---@field onDragStart function?
---@field onDrop function?
---@field onHover function?
---@field onKey function?
---@field onPress function?
---@field onScroll function?
---@field onSelect function?
---@field onSubmit function?
---@field onTooltip function?
UIEventListener = {}

---Adds one when the object has none.
---@param object SceneObject
---@return UIEventListener
function UIEventListener.Get(object) end

---Keeps its object at the world position of another, plus an offset.
---@class UIFollowTarget: Component
---@field mOffset Vector3
---@field mTarget SceneObject?
UIFollowTarget = {}

---@param obj SceneObject?
function UIFollowTarget:Setup(obj) end

---With true, it stays where it now is relative to `obj`.
---@param obj SceneObject?
---@param keepCurrentOffset boolean
function UIFollowTarget:Setup(obj, keepCurrentOffset) end

---@param obj SceneObject?
---@param offset Vector3
function UIFollowTarget:Setup(obj, offset) end

---A dynamic font, a bitmap font, or the symbols of an atlas. With none of these it wraps the
---built-in font.
---@class UIFont: Component
---@field atlas UIAtlas?
---@field bitmap BitmapFont?
---@field defaultSize integer The font size at which its bitmap glyphs and its emoji have their own size.
---@field dynamicFont Font?
---@field emojiFont UIFont? The font whose symbols are the emoji of the labels that use this one.
---@field isDynamic boolean Read-only.
---@field material Material?
---@field replacement UIFont?
---@field symbols FontSymbol[]
UIFont = {}

---@param sequence string
---@param spriteName string
function UIFont:AddSymbol(sequence, spriteName) end

function UIFont:MarkAsChanged() end

---Places its children a fixed distance apart.
---@class UIGrid: UIArranger
---@field arrangement UIGrid.Arrangement
---@field cellHeight number
---@field cellWidth number
---@field maxPerLine integer 0 for a single line.
UIGrid = {}

---A grid fills rows, or columns.
---@enum UIGrid.Arrangement
UIGrid.Arrangement = {
  Horizontal = 0,
  Vertical = 1,
}

---A text field. Its object needs a collider.
---@class UIInput: Component
---@field activeTextColor Color? Without one set, the colour that the label has at first.
---@field characterLimit integer 0 for none.
---@field cursorPosition integer The number of characters before the caret.
---@field defaultColor Color
---@field defaultText string Shown while the field is empty and not selected.
---@field inputType UIInput.InputType
---@field isSelected boolean
---@field keyboardType UIInput.KeyboardType
---@field label UILabel? Without one set, the first label on or below its object.
---@field onChange function|function[]|nil
---@field onFocusChange function|function[]|nil
---@field onReturnKey UIInput.OnReturnKey
---@field onSubmit function|function[]|nil
---@field onValidate function? Gets (text, index, character) for each one typed; gives the one to take, or nil.
---@field selectionColor Color
---@field selectionStart integer Read-only.
---@field value string
UIInput = {}

---@param start integer
---@param cursor integer
function UIInput:Select(start, cursor) end

function UIInput:Submit() end

---A password shows as "*".
---@enum UIInput.InputType
UIInput.InputType = {
  Standard = 0,
  AutoCorrect = 1,
  Password = 2,
}

---The keyboard that a native edit dialog offers.
---@enum UIInput.KeyboardType
UIInput.KeyboardType = {
  Default = 0,
  ASCIICapable = 1,
  NumbersAndPunctuation = 2,
  URL = 3,
  NumberPad = 4,
  PhonePad = 5,
  NamePhonePad = 6,
  EmailAddress = 7,
}

---By default Return submits when the label has room for only one line.
---@enum UIInput.OnReturnKey
UIInput.OnReturnKey = {
  Default = 0,
  Submit = 1,
  NewLine = 2,
}

---A widget that shows a text. Markup: [RRGGBB], [RRGGBBAA] and #A to #Z push a colour, [-] and #n
---pop it; [b], [i], [u], [s], [sub], [sup], [c] (untinted) and [url=id] each end with their [/...]
---form.
---@class UILabel: UIWidget
---@field alignment MirelText.Alignment
---@field applyGradient boolean
---@field bitmapFont UIFont? Its `UIFont`, of either kind. Setting one drops the true-type font.
---@field customModifier function? A function from the text to the text to show.
---@field effectColor Color
---@field effectDistance Vector2
---@field effectStyle UILabel.Effect
---@field effectiveSpacingX number Read-only.
---@field effectiveSpacingY number Read-only.
---@field floatSpacingX number
---@field floatSpacingY number
---@field fontSize integer
---@field fontStyle FontStyle
---@field gradientBottom Color
---@field gradientTop Color
---@field mAdjustSpacingX boolean Spreads the characters over the label's width.
---@field mEmojiTex UIEmojiTexture? Read-only.
---@field mTextBold boolean
---@field mTextStyle string A style name of the scripts' own.
---@field mTrueTypeFont Font? The font file that it uses without a `UIFont`.
---@field material Material?
---@field maxLineCount integer 0 for any number.
---@field overflowMethod UILabel.Overflow
---@field printedSize Vector2 Read-only.
---@field processedText string Read-only. What is shown: with a line feed at each wrap, and without what found no room.
---@field spacingX integer
---@field spacingY integer
---@field supportEncoding boolean Whether markup and emoji codes are read.
---@field symbolStyle MirelText.SymbolStyle
---@field text string
---@field trueTypeFont Font? Its own font file, or its `UIFont`'s. Setting one drops the `UIFont`.
---@field useFloatSpacing boolean
UILabel = {}

function UILabel:CleanUpEmojiTexture() end

---Where a caret would go, counted from 0.
---@param worldPoint Vector3
---@return integer
function UILabel:GetCharacterIndexAtPosition(worldPoint) end

---Its style and colour as a table of 28 keys, with false for no font or material.
---@return table
function UILabel:GetTextStyleData() end

---The id of the link there, or nil.
---@param worldPoint Vector3
---@return string?
function UILabel:GetUrlAtPosition(worldPoint) end

---Takes such a table; a missing or mistyped key is an error and changes nothing.
---@param data table
function UILabel:SetTextStyleData(data) end

function UILabel:UpdateEmoji() end

---Sets `MirelText` up to measure as this label does.
function UILabel:UpdateMirelText() end

---What is drawn under a text.
---@enum UILabel.Effect
UILabel.Effect = {
  None = 0,
  Shadow = 1,
  Outline = 2,
  Outline8 = 3,
}

---What a label does with a text that is larger than it is.
---@enum UILabel.Overflow
UILabel.Overflow = {
  ShrinkContent = 0,
  ClampContent = 1,
  ResizeFreely = 2,
  ResizeHeight = 3,
}

---A label with a mesh of its own, outside any panel's draw calls. It needs a `bitmapFont`, and
---draws no emoji.
---@class UILabelHUD: Component
---@field alignment MirelText.Alignment
---@field applyGradient boolean
---@field bitmapFont UIFont? Its `UIFont`, of either kind. Setting one drops the true-type font.
---@field effectColor Color
---@field effectDistance Vector2
---@field effectStyle UILabel.Effect
---@field effectiveSpacingX number Read-only.
---@field effectiveSpacingY number Read-only.
---@field floatSpacingX number
---@field floatSpacingY number
---@field fontSize integer
---@field fontStyle FontStyle
---@field gradientBottom Color
---@field gradientTop Color
---@field mColor Color This and the five after it count from the next rebuild.
---@field mDrawRegion Vector4
---@field mHeight integer
---@field mPremultiply boolean
---@field mScale number
---@field mTrueTypeFont Font? The font file that it uses without a `UIFont`.
---@field mWidth integer
---@field markChange boolean True has the mesh rebuilt in this frame's late pass.
---@field maxLineCount integer 0 for any number.
---@field overflowMethod UILabel.Overflow
---@field spacingX integer
---@field spacingY integer
---@field supportEncoding boolean Whether markup and emoji codes are read.
---@field symbolStyle MirelText.SymbolStyle
---@field text string
---@field trueTypeFont Font? Its own font file, or its `UIFont`'s. Setting one drops the `UIFont`.
---@field useFloatSpacing boolean
UILabelHUD = {}

---Gives the vertices, lifted by the text's height from `start` (counted from 0) on.
---@param verts Vector3[]
---@param start integer
---@return Vector3[]
function UILabelHUD:ApplyOffset(verts, start) end

---Gives the three lists with that range copied to the end and turned into its shadow.
---@param verts Vector3[]
---@param uvs Vector2[]
---@param cols Color[]
---@param start integer
---@param finish integer
---@param x number
---@param y number
---@return Vector3[]
---@return Vector2[]
---@return Color[]
function UILabelHUD:ApplyShadow(verts, uvs, cols, start, finish, x, y) end

function UILabelHUD:GenerateMesh() end

---A row of dots, one for each page.
---@class UIPageGroup: Component
---@field Atlas UIAtlas? It has the sprites "page_under" and "page_choice".
UIPageGroup = {}

function UIPageGroup:AddPage() end

function UIPageGroup:ClearPage() end

---Counted from 0; -1 for none.
---@return integer
function UIPageGroup:GetCurrentPage() end

---@return integer
function UIPageGroup:GetPageCount() end

---Shows just the first `index` pages, when it has that many.
---@param index integer
function UIPageGroup:HideBeyond(index) end

function UIPageGroup:RefreshLayout() end

---Also moves the group to the left by half the length of the row.
function UIPageGroup:RefreshLayoutEx() end

---@param page integer
function UIPageGroup:SetCurrentPage(page) end

---A mark for templates.
---@class UIPageInfo: Component
UIPageInfo = {}

---Draws, clips and fades the widgets below it.
---@class UIPanel: UIRect
---@field clipOffset Vector2
---@field clipRegion Vector4 (centre x, centre y, width, height)
---@field clipSoftness Vector2
---@field clipping UIPanel.Clipping
---@field depth integer A panel of greater depth is drawn later and hit first.
---@field drawCallCount integer Read-only.
---@field height number Read-only.
---@field onClipMove function?
---@field renderQueue UIPanel.RenderQueue
---@field startingRenderQueue integer
---@field uiEffectDrawCallCount integer Queue numbers kept free after its draw calls, for effects.
---@field width number Read-only.
UIPanel = {}

---The nearest panel on it or above it.
---@param transform Transform
---@return UIPanel?
function UIPanel.Find(transform) end

---@param worldPoint Vector3
---@return boolean
function UIPanel:IsVisible(worldPoint) end

function UIPanel.RebuildAllPanel() end

---@param centerX number
---@param centerY number
---@param width number
---@param height number
function UIPanel:SetRect(centerX, centerY, width, height) end

---Whether a panel has a region, and whether that hides what lies outside it.
---@enum UIPanel.Clipping
UIPanel.Clipping = {
  None = 0,
  SoftClip = 1,
  ConstrainButDontClip = 2,
}

---Where the render queues of a panel's draw calls begin: after the panel before, or at its own.
---@enum UIPanel.RenderQueue
UIPanel.RenderQueue = {
  Automatic = 0,
  StartAt = 1,
}

---A choice among texts, opened by a click. Its object needs a collider.
---@class UIPopupList: Component
---@field atlas UIAtlas?
---@field backgroundColor Color
---@field backgroundSprite string
---@field highlightColor Color
---@field highlightSprite string
---@field isOpen boolean Read-only.
---@field items string[]
---@field label UILabel? Shows the value and lends the items its style; by default, the first one below.
---@field onChange function|function[]|nil
---@field padding Vector2
---@field position UIPopupList.Position
---@field textColor Color
---@field value string
UIPopupList = {}

---@param text string
function UIPopupList:AddItem(text) end

function UIPopupList:Clear() end

function UIPopupList:Close() end

function UIPopupList:Show() end

---Where the list opens: by itself below, unless only above there is room.
---@enum UIPopupList.Position
UIPopupList.Position = {
  Auto = 0,
  Above = 1,
  Below = 2,
}

---Shows a value from 0 to 1.
---@class UIProgressBar: Component
---@field fillDirection UIProgressBar.FillDirection
---@field foregroundWidget UIBasicSprite? A sprite or texture at its full length, of which a part is drawn.
---@field numberOfSteps integer How many values it can take; any number when less than 2.
---@field onChange function|function[]|nil
---@field thumb Transform?
---@field value number
UIProgressBar = {}

function UIProgressBar:ForceUpdate() end

---The way in which a bar grows.
---@enum UIProgressBar.FillDirection
UIProgressBar.FillDirection = {
  LeftToRight = 0,
  RightToLeft = 1,
  BottomToTop = 2,
  TopToBottom = 3,
}

---What widgets and panels have in common.
---@class UIRect: Component
---@field alpha number
---@field anchorCamera Camera? Read-only.
---@field anchors table? A table of `to` ("parent", "screen" or an object), `stretch` (a margin for every edge) and `left`, `bottom`, `right`, `top`: each an offset from the same edge of the target, or a table of `offset`, `at` (0 to 1 across the target) and `to`.
---@field finalAlpha number Read-only. Its own alpha times that of every widget and panel above it.
---@field isAnchored boolean Read-only.
---@field localRect Rect Read-only.
---@field updateAnchors UIRect.AnchorUpdate
---@field worldCorners Vector3[] Read-only. Bottom-left, top-left, top-right, bottom-right.
UIRect = {}

---@param edge UIRect.Edge
---@param offset number
function UIRect:SetAnchorOffset(edge, offset) end

---Applies them now rather than before the next drawing.
function UIRect:UpdateAnchors() end

---When anchors are applied: once for each enabling, or in every frame.
---@enum UIRect.AnchorUpdate
UIRect.AnchorUpdate = {
  OnEnable = 0,
  OnUpdate = 1,
}

---An edge of a rectangle.
---@enum UIRect.Edge
UIRect.Edge = {
  Left = 0,
  Bottom = 1,
  Right = 2,
  Top = 3,
}

---Sorts renderers among a panel's widgets, through an invisible one.
---@class UIRenderQueueProxy: Component
---@field renderQ integer The render queue that was last applied.
UIRenderQueueProxy = {}

function UIRenderQueueProxy:ResetDepth() end

---From now on they are drawn as a widget of that depth would be.
---@param depth integer
function UIRenderQueueProxy:Setup(depth) end

---@param queue integer
function UIRenderQueueProxy:UpdateRenderQ(queue) end

---Scales a UI to the screen, for an orthographic camera of size 1.
---@class UIRoot: Component
---@field activeHeight number Read-only. The height of the screen in UI units.
---@field manualHeight integer
---@field manualWidth integer
---@field pixelSizeAdjustment number Read-only. The size of a screen pixel in UI units.
---@field scalingStyle UIRoot.Scaling
UIRoot = {}

---@param object SceneObject
---@return number
function UIRoot.GetPixelSizeAdjustment(object) end

---A unit is a pixel; or the screen has the manual height, has the manual width, shows all of the
---manual size, or is covered by it.
---@enum UIRoot.Scaling
UIRoot.Scaling = {
  PixelPerfect = 0,
  FixedHeight = 1,
  FixedWidth = 2,
  Fit = 3,
  Fill = 4,
}

---A slider with a bar to grab.
---@class UIScrollBar: UISlider
---@field barSize number
UIScrollBar = {}

---Scrolls the panel of its object by drags and the wheel within it.
---@class UIScrollView: Component
---@field bounds Rect Read-only.
---@field centerOnChild UICenterOnChild? Read-only.
---@field contentPivot UIWidget.Pivot Where `ResetPosition` goes, and where content smaller than the view is kept.
---@field currentMomentum Vector3 In units a second.
---@field disableDragIfFits boolean
---@field dragAmount Vector2 Read-only. From (0, 0) at the left and top of the content to (1, 1).
---@field dragEffect UIScrollView.DragEffect
---@field horizontalScrollBar UIScrollBar?
---@field isDragging boolean Read-only.
---@field momentumAmount number Multiplies the speed at which a drag is let go.
---@field movement UIScrollView.Movement
---@field onDragFinished function?
---@field onDragStarted function?
---@field onMomentumMove function?
---@field onStoppedMoving function?
---@field panel UIPanel? Read-only.
---@field restrictWithinPanel boolean
---@field scrollWheelStep number
---@field verticalScrollBar UIScrollBar?
UIScrollView = {}

function UIScrollView:DisableSpring() end

---@param offset Vector3
function UIScrollView:MoveRelative(offset) end

---@param pressed boolean
function UIScrollView:Press(pressed) end

function UIScrollView:ResetPosition() end

---Brings the content back from past an end; false when it was not there.
---@param instant boolean
---@param horizontal boolean?
---@param vertical boolean?
---@return boolean
function UIScrollView:RestrictWithinBounds(instant, horizontal, vertical) end

---@param notches number
function UIScrollView:Scroll(notches) end

---@param x number
---@param y number
function UIScrollView:SetDragAmount(x, y) end

---@param localPosition Vector3
---@param strength number
---@param onFinished function?
function UIScrollView:SpringTo(localPosition, strength, onFinished) end

---Whether a view glides on when let go, and whether it can be pulled past its ends.
---@enum UIScrollView.DragEffect
UIScrollView.DragEffect = {
  None = 0,
  Momentum = 1,
  MomentumAndSpring = 2,
}

---The ways in which a view scrolls.
---@enum UIScrollView.Movement
UIScrollView.Movement = {
  Horizontal = 0,
  Vertical = 1,
  Unrestricted = 2,
}

---A progress bar that follows a pointer pressed on it or on anything below it.
---@class UISlider: UIProgressBar
---@field onDragFinished function|function[]|nil
UISlider = {}

---Moves or scrolls its object towards a local position while enabled.
---@class UISpring: Component
---@field onFinished function?
---@field strength number
---@field target Vector3?
UISpring = {}

---Shows a sprite of an atlas.
---@class UISprite: UIBasicSprite
---@field atlas UIAtlas?
---@field spriteName string
UISprite = {}

---Stretched as a whole, or with a rim that keeps its size.
---@enum UISprite.Type
UISprite.Type = {
  Simple = 0,
  Sliced = 1,
}

---A picture of an atlas, in pixels from the top-left corner of its texture.
---@class UISpriteData
---@field border Vector4 (left, bottom, right, top): the rim that a sliced sprite does not stretch.
---@field height integer
---@field name string
---@field padding Vector4 (left, bottom, right, top): the empty margin that was trimmed off.
---@field width integer
---@field x integer
---@field y integer
UISpriteData = {}

---Places its children by the size of their widgets.
---@class UITable: UIArranger
---@field cellAlignment UIWidget.Pivot
---@field columns integer 0 for a single row.
---@field padding Vector2 The gap between two columns, and between two rows.
UITable = {}

---Shows a texture, or a part of one.
---@class UITexture: UIBasicSprite
---@field border Vector4 (left, bottom, right, top) in pixels, for when it is sliced.
---@field mainTexture Texture?
---@field material Material?
---@field mutiTexPath string? The content path of its texture in the base language. In another language, it loads that language's variant when it wakes.
---@field uvRect Rect
UITexture = {}

---A check box, or a radio button when it has a group.
---@class UIToggle: Component
---@field activeSprite UIWidget? A widget that shows only while it is on.
---@field group integer Of the active toggles that share a group other than 0, only one is on.
---@field onChange function|function[]|nil
---@field optionCanBeNone boolean
---@field value boolean
UIToggle = {}

---@param group integer
---@return UIToggle?
function UIToggle.GetActiveToggle(group) end

---Small operations on UI hierarchies.
---@class UITools
UITools = {}

---A copy of `original`, or an empty object, at the parent's origin and on its layer.
---@param parent SceneObject
---@param original SceneObject?
---@return SceneObject
function UITools.AddChild(parent, original) end

---@param object SceneObject
function UITools.AddWidgetCollider(object) end

---@param object SceneObject
---@return integer
function UITools.CalculateRaycastDepth(object) end

---What the widgets of `content`, or else of `space`, cover in the local space of `space`.
---@param space Transform
---@param content Transform?
---@return Rect?
function UITools.CalculateRelativeWidgetBounds(space, content) end

---@param parent Transform
function UITools.DestroyChildren(parent) end

---One above the greatest depth of the widgets on and below it.
---@param object SceneObject
---@return integer
function UITools.NextDepth(object) end

---A rectangle of the UI. By itself it draws nothing.
---@class UIWidget: UIRect
---@field aspectRatio number
---@field autoResizeBoxCollider boolean
---@field color Color
---@field depth integer Within a panel, a greater depth is drawn later and hit first.
---@field height integer
---@field hitCheck function? Given a world point, says whether a pointer there hits the widget.
---@field isVisible boolean Read-only.
---@field keepAspectRatio UIWidget.AspectRatioSource
---@field onRender function? Called in each frame in which it is drawn, with the material of its draw call.
---@field panel UIPanel? Read-only.
---@field pivot UIWidget.Pivot The point of the rectangle that lies at the object's position.
---@field raycastDepth integer Read-only.
---@field width integer
UIWidget = {}

---Takes the size of what it shows.
function UIWidget:MakePixelPerfect() end

function UIWidget:MarkAsChanged() end

---@param width integer
---@param height integer
function UIWidget:SetDimensions(width, height) end

---Moves the object too, so that the rectangle stays where it is.
---@param pivot UIWidget.Pivot
function UIWidget:SetPivotInPlace(pivot) end

---The bottom-left corner and the size, in the space of its parent.
---@param x number
---@param y number
---@param width number
---@param height number
function UIWidget:SetRect(x, y, width, height) end

---Which size the other one follows from.
---@enum UIWidget.AspectRatioSource
UIWidget.AspectRatioSource = {
  Free = 0,
  BasedOnWidth = 1,
  BasedOnHeight = 2,
}

---A corner, a side or the centre.
---@enum UIWidget.Pivot
UIWidget.Pivot = {
  TopLeft = 0,
  Top = 1,
  TopRight = 2,
  Left = 3,
  Center = 4,
  Right = 5,
  BottomLeft = 6,
  Bottom = 7,
  BottomRight = 8,
}

---Makes a long or endless list in a scroll view out of a few children.
---@class UIWrapContent: Component
---@field itemSize integer
---@field maxIndex integer The list is endless when this equals `minIndex`.
---@field minIndex integer
---@field onInitializeItem function? Called with an item, its place among the children and the index that it now shows.
UIWrapContent = {}

---Initialises every item again.
function UIWrapContent:Refresh() end

function UIWrapContent:WrapContent() end

---A little of everything: bytes, versions, settings, the device.
---@class Utils
Utils = {}

---Adds a material that is drawn once more over the base sub-meshes.
---@param renderer SkinnedMeshRenderer
---@param material Material
---@param originSubMeshCount integer
function Utils.AddSkinnedMaterial(renderer, material, originSubMeshCount) end

---@param bytes string|ByteArray
---@return string
function Utils.ByteToString(bytes) end

---@param url string
---@return string
function Utils.ChangeServerUrl(url) end

---Removes and destroys what AddSkinnedMaterial added under that material's name.
---@param renderer SkinnedMeshRenderer
---@param name string
---@param originSubMeshCount integer
function Utils.DelSkinnedMaterial(renderer, name, originSubMeshCount) end

function Utils.DumpLuaDataFile() end

function Utils.ExitGame() end

---@param name string
---@return Shader?
function Utils.FindShader(name) end

---@param name string
---@return string?
function Utils.GetAndroidMeta(name) end

---@return integer
function Utils.GetAppID() end

---@return string
function Utils.GetAppName() end

---@return any ...
function Utils.GetAppVersion() end

---@return string
function Utils.GetBanhao() end

---@return string
function Utils.GetCdnUrlRoot() end

---@return string?
function Utils.GetClipBoardText() end

---The version that the CDN named in this run; -1 when it was not asked.
---@return integer
function Utils.GetCurResVersion() end

---@return string?
function Utils.GetDeviceMac() end

---@return string
function Utils.GetDeviceName() end

---@return string?
function Utils.GetDeviceUID() end

---The materials of every renderer under the scene objects, active or not, each once.
---@param objects table
---@return Material[]
function Utils.GetMaterials(objects) end

---@return string?
function Utils.GetNetworkType() end

---@return integer
function Utils.GetOxSDKChannelIdMeta() end

---@return string
function Utils.GetOxSDKExtraMeta() end

---@return integer
function Utils.GetPlatformTypeId() end

---@return string
function Utils.GetResServerUrl() end

---Each number of the version; the last is that of the content.
---@return any ...
function Utils.GetResVersion() end

---An asset of the package's built-in resources.
---@param path string
---@return Object?
function Utils.GetResourcesData(path) end

---@return integer
function Utils.GetScreenBrightness() end

---@return string
function Utils.GetStaticConfigUrl() end

---@return integer
function Utils.GetSvnVersion() end

---The width of a plain text in the label's font, at its font size.
---@param text string
---@param label UILabel
---@return integer
function Utils.GetTextPexelLength(text, label) end

---@return integer
function Utils.GetWifiSignal() end

---Removes the loading screen. Call it once the game has something to show.
function Utils.HideGameLoading() end

function Utils.InitDebugConsole() end

---Whether it is an engine object that has not been destroyed.
---@param handle any
---@return boolean
function Utils.IsObjectExist(handle) end

---The bytes of a protocol description in the script archive, for `register`.
---@param fileName string
---@return string?
function Utils.LoadProto(fileName) end

---@param message string
function Utils.LogError(message) end

---@return string
function Utils.NewGuid() end

---@param object userdata
---@param property string
---@return any
function Utils.ReflectGetProperty(object, property) end

---@param object userdata
---@param property string
---@param value any
---@param typeName string?
function Utils.ReflectSetProperty(object, property, value, typeName) end

---Ends the scripts' handles to these objects. The objects themselves stay.
---@param handles table
function Utils.ReleaseHostObjects(handles) end

---Appends the material, and gives the renderer's own instance of it.
---@param renderer Renderer
---@param material Material
---@return Material
function Utils.RenderAddMat(renderer, material) end

---Keeps the first `count` materials and gives the rest; nil when there are no more.
---@param renderer Renderer
---@param count integer
---@return Material[]?
function Utils.RenderResizeMatCnt(renderer, count) end

---Clears every trail under the object, active or not. Sweep trails are left emitting.
---@param object SceneObject
function Utils.ResetTrailRenderer(object) end

---@param brightness integer
function Utils.SetBrightness(brightness) end

---@param text string
function Utils.SetClipBoardText(text) end

---@param userId string
function Utils.SetCrashReportUserId(userId) end

---The function that gets UI events, loaded assets and visibility reports, id first.
---@param callback function?
function Utils.SetGlobalEventHanlder(callback) end

---0 prints nothing, 1 errors, 2 everything.
---@param level integer
function Utils.SetLogLevel(level) end

---On every material of the active renderers under the object.
---@param object SceneObject
---@param key string
---@param value number
function Utils.SetMaterialFloat(object, key, value) end

---Has no effect.
---@param key string
function Utils.SetTcpParerXorKey(key) end

---Has no effect.
---@param title string
function Utils.SetWindowTitle(title) end

function Utils.ShowLuaObjectInfo() end

---@param text string
---@return ByteArray?
function Utils.StringToByte(text) end

---The beginning of the text that is at most `length` wide, and the whole text's width.
---@param text string
---@param length integer
---@param label UILabel
---@return string
---@return integer
function Utils.SubTextByPexelLength(text, length, label) end

---The first material whose name contains `name`.
---@param renderer SkinnedMeshRenderer
---@param name string
---@return Material?
function Utils.TryGetSkinnedMaterial(renderer, name) end

---Updates again from the GM root, and then restarts.
function Utils.UpdateCNDRes() end

function Utils.Vibrate() end

---Spreads a caption of two characters down a vertical tab.
---@class VTabLabelSpacingAdjust: LabelSpacingAdjust
VTabLabelSpacingAdjust = {}

---A recycling grid of rows.
---@class VerticalLoopGridControl: LoopGridControl
VerticalLoopGridControl = {}

---The panel's local y that `ShowItemCenter` gives it: counted from the list's start, or on a list
---of 2^22 units or more, from where its view's origin is then.
---@param itemIndex integer
---@param panelOffset number
---@return number
function VerticalLoopGridControl:CalculateIndexPosY(itemIndex, panelOffset) end

---Centres row `itemIndex / MaxPerLine`, as far as the ends allow.
---@param itemIndex integer
---@param panelOffset number
function VerticalLoopGridControl:ShowItemCenter(itemIndex, panelOffset) end

---A recycling list whose items differ in height.
---@class VerticalLoopTableControl: LoopList
---@field ItemMinLength number The height of the lowest item.
---@field Table UITable?
VerticalLoopTableControl = {}

---@param move Vector3
function VerticalLoopTableControl:CheckUpdateTable(move) end

function VerticalLoopTableControl:RefreshLayout() end

---After the content of any item changed, or that of one slot, counted from 1.
---@param slot integer
function VerticalLoopTableControl:RefreshLayout(slot) end

---Plays a movie file into a texture while it is active. A UIEventHandler beside it reports when it
---is prepared (61) and when it has reached its end (62).
---@class VideoPlayer: Component
---@field isLooping boolean
---@field isPlaying boolean Read-only.
---@field isPrepared boolean Read-only.
---@field playOnEnable boolean
---@field texture Texture Read-only. Always the same one. It takes the movie's size once that is prepared.
---@field url string A local file; a relative path starts in the package. It is read when preparing.
VideoPlayer = {}

---Prepares first, if need be.
function VideoPlayer:Play() end

---Opens the movie in the background, and shows its first picture.
function VideoPlayer:Prepare() end

---Closes the movie. The texture keeps the last picture.
function VideoPlayer:Stop() end

---Web requests without retry or time-out. The callback gets the request once it is done, whether it
---succeeded or not.
---@class WWWRequest: Component
---@field Instance WWWRequest? Static. Read-only.
WWWRequest = {}

function WWWRequest.CreateInstance() end

---@param url string
---@param callback function?
---@return WebRequest?
function WWWRequest:Get(url, callback) end

---@param url string
---@param headers table<string, string>?
---@param data string|ByteArray
---@param callback function?
---@return WebRequest?
function WWWRequest:Post(url, headers, data, callback) end

---@param url string
---@param headers table<string, string>?
---@param text string|ByteArray
---@param callback function?
---@return WebRequest?
function WWWRequest:PostBytes(url, headers, text, callback) end

---Posts a form of two fields.
---@param url string
---@param key1 string
---@param param1 string
---@param key2 string
---@param param2 string
---@param callback function?
function WWWRequest:PostHttp(url, key1, param1, key2, param2, callback) end

---Reports (id, visible) to the global event callback when its object enters or leaves a region of a
---camera's view.
---@class WalkerEventHandler: Component
---@field eventid integer
---@field gameCamera Camera?
---@field isVisible boolean
---@field maxX number
---@field maxY number
---@field minX number
---@field minY number
WalkerEventHandler = {}

---Watches from 1 - `area` to `area` on both viewport axes. Reports at once, and after that only
---under an id above 0.
---@param id integer
---@param area number
---@param camera Camera
function WalkerEventHandler:StartCheckVisible(id, area, camera) end

function WalkerEventHandler:StopCheckVisible() end

---A camera of the device.
---@class WebCamDevice
---@field isFrontFacing boolean Read-only.
---@field name string Read-only.
WebCamDevice = {}

---What a camera of the device sees.
---@class WebCamTexture: Texture
---@field deviceName string Read-only.
---@field isPlaying boolean Read-only.
---@field requestedFPS integer Read-only.
---@field requestedHeight integer Read-only.
---@field requestedWidth integer Read-only. 0 leaves the choice to the camera.
WebCamTexture = {}

function WebCamTexture:Play() end

---The last picture stays.
function WebCamTexture:Stop() end

---The device's cameras.
---@class WebCamTextureHelper
---@field HasWebCamDevices boolean Static. Read-only.
---@field WebCamDevices WebCamDevice[] Static. Read-only.
WebCamTextureHelper = {}

---Not yet playing; nil when no camera fits. A size of 0 is any, an `fps` of 0 is 30.
---@param width integer
---@param height integer
---@param onlyBackCamera boolean
---@param fps integer
---@return WebCamTexture?
function WebCamTextureHelper.GetNewWebCamTexture(width, height, onlyBackCamera, fps) end

---An HTTP request that is under way or has ended.
---@class WebRequest
---@field bytes string Read-only. The body as it arrived.
---@field error string? Read-only. The network error, or the status line of a status of 400 or above; nil on success.
---@field isDone boolean Read-only.
---@field progress number Read-only. Of the download, from 0 to 1.
---@field responseHeaders table<string, string> Read-only. By lower-case name.
---@field status integer Read-only. The HTTP status; 0 without a response.
---@field text string Read-only. The body as UTF-8 text.
---@field url string Read-only.
WebRequest = {}

---Ends the request with an error, unless it is done.
function WebRequest:Abort() end

---A web page over a part of the screen. The desktop opens it in the browser.
---@class WebView: Component
---@field frame Rect In pixels, from the top-left corner of the screen.
---@field isShown boolean Read-only.
---@field url string Read-only.
WebView = {}

function WebView:Hide() end

---@param url string
function WebView:Load(url) end

---@param overview boolean
function WebView:SetLoadWithOverviewMode(overview) end

---@param wide boolean
function WebView:SetUseWideViewPort(wide) end

---@param fade boolean?
---@param edge WebViewEdge?
---@param seconds number?
function WebView:Show(fade, edge, seconds) end

---The screen edge that a page slides in from.
---@enum WebViewEdge
WebViewEdge = {
  None = 0,
  Top = 1,
  Left = 2,
  Bottom = 3,
  Right = 4,
}

---Places a web view over a part of the UI.
---@class WebViewFrameHelper
WebViewFrameHelper = {}

---Over the widget's screen rectangle; nil when the widget is not active.
---@param widget UIWidget?
---@return WebView?
function WebViewFrameHelper.CreateWebView(widget) end

---In pixels from the top-left corner of the screen; nil when the object is inactive.
---@param object SceneObject?
---@param x number
---@param y number
---@param width number
---@param height number
---@return WebView?
function WebViewFrameHelper.CreateWebView(object, x, y, width, height) end

---What happens at a clip's end. By default the clip decides, and plays once.
---@enum WrapMode
WrapMode = {
  Default = 0,
  Once = 1,
  Loop = 2,
}
