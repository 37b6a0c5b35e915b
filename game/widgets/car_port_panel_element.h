// The editor's car-port panel: a send page and a receive page, each with a colour palette
// that appends to its queue, the queue strip where a colour is clicked away, and steppers
// for the counts and the send interval. It edits a copy that the game copies back.
#pragma once

#include "gui/gui_element.h"
#include "model/car_port.h"

class ButtonElement;

class CarPortPanelElement : public GuiElement {
public:
    explicit CarPortPanelElement(const Rect& r);

    int typeCode() const override;
    GuiElement* clone() const override;
    void update(int ms) override;
    void draw(Renderer& r) override;  // draws no children

    void open(CarPort* port);
    bool bound() const;  // every element it works with was found

    CarPort* carPort = nullptr;
    CarPort edited;
    GuiElement* receiveCountDown = nullptr;
    GuiElement* receiveCountUp = nullptr;
    GuiElement* intervalDown = nullptr;
    GuiElement* intervalUp = nullptr;
    GuiElement* sendCountDown = nullptr;
    GuiElement* sendCountUp = nullptr;
    GuiElement* receivePanel = nullptr;
    GuiElement* sendPanel = nullptr;
    ButtonElement* receiveTab = nullptr;
    ButtonElement* sendTab = nullptr;
    GuiElement* receivePalette = nullptr;
    GuiElement* sendPalette = nullptr;
    GuiElement* queueStrip = nullptr;

private:
    void showPage(bool receive, int sendTabImage, int receiveTabImage);
    bool editingReceive() const;
    void clickPalette(GuiElement* palette, bool receive);
    bool clickStepper(const GuiElement* hit);
    void clickQueue();
    int queuePositionUnderMouse(int inset) const;
    void drawTiles(Renderer& r);
    void drawQueues(Renderer& r);
    void drawTexts(Renderer& r, int ax, int ay);
};
