// Forward declarations of the canvas types, for headers that only hold references to them.
#pragma once

namespace engine {

class Button;
class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class CutOut;
class CutOutFilter;
class Graphic;
class GraphicRaycaster;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class Image;
class InputField;
class LayoutElement;
class LayoutGroup;
class Outline;
class RectMask;
class ScrollRect;
class Selectable;
class Shadow;
class Slider;
class Text;
class Toggle;
class VerticalLayoutGroup;
struct PointerEventData;
struct RaycastResult;

}  // namespace engine
