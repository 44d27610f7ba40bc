/*
 * An editor that logs each call the host makes into it and then, for most calls, forwards to
 * QVEditor. Each entry holds the call's name, the window getSystemWindow returns and the current
 * resource file, all kept in one static log that every instance appends to and that nothing here
 * clears. Tests steer getParameterIndexFromPoint through sParameterUnderPoint, and read
 * sParametersSeenAtDeletion after an editor is destroyed.
 */
#include "CRecordingEditor.h"

#include <sstream>

#include "CFrame.h"
#include "CProcessGroup.h"
#include "CTextLabel.h"
#include "QVEffect.h"

int32_t CRecordingEditor::sParameterUnderPoint = -1;
// Stays -1 until an editor is destroyed.
int32_t CRecordingEditor::sParametersSeenAtDeletion = -1;

namespace
{
constexpr CColor kPanelColour{48, 56, 64, 255};

// Appends each number after a space: "mouse" with 3 and 4 gives "mouse 3 4".
std::string WithNumbers(const char* what, std::initializer_list<int32_t> numbers)
{
    std::ostringstream text;
    text << what;
    for (int32_t number : numbers)
        text << ' ' << number;
    return text.str();
}
} // namespace

CRecordingEditor::CRecordingEditor(QVEffect* effect) : QVEditor(effect)
{
    rect = ERect{0, 0, kHeight, kWidth};
    Record("create");
}

CRecordingEditor::~CRecordingEditor()
{
    Record("delete");
    // The effect must still exist when its editor is destroyed, because its parameter count is
    // read here.
    sParametersSeenAtDeletion = effect->getParameterCount();
}

std::vector<CRecordingEditor::SCall>& CRecordingEditor::Log()
{
    static std::vector<SCall> log;
    return log;
}

std::vector<std::string> CRecordingEditor::CallNames()
{
    std::vector<std::string> names;
    for (const SCall& call : Log())
        names.push_back(call.what);
    return names;
}

void CRecordingEditor::Record(const std::string& what)
{
    Log().push_back({what, getSystemWindow(), CProcessGroup::CurrentResourceFile()});
}

bool CRecordingEditor::getRect(ERect** result)
{
    Record("rect");
    return QVEditor::getRect(result);
}

// A window the host can see drawn: one label over the whole of it.
bool CRecordingEditor::open(void* window)
{
    QVEditor::open(window);
    const CRect whole(0, 0, kWidth, kHeight);
    // The frame and its one label both cover the whole kWidth by kHeight area.
    frame = new CFrame(whole, window, this);
    auto* label = new CTextLabel(whole, "Test effect");
    label->setBackColor(kPanelColour);
    frame->addView(label);
    Record("open");
    return true;
}

void CRecordingEditor::close()
{
    Record("close");
    QVEditor::close();
}

void CRecordingEditor::idle()
{
    Record("idle");
    QVEditor::idle();
}

void CRecordingEditor::draw(ERect* area)
{
    // A null area is logged as "draw all"; otherwise the four edges are logged in left, top,
    // right, bottom order.
    Record(area != nullptr ? WithNumbers("draw", {area->left, area->top, area->right, area->bottom}) : "draw all");
    QVEditor::draw(area);
}

int32_t CRecordingEditor::mouse(int32_t x, int32_t y)
{
    Record(WithNumbers("mouse", {x, y}));
    return QVEditor::mouse(x, y);
}

void CRecordingEditor::updateEditor()
{
    Record("update");
    QVEditor::updateEditor();
}

// The base class is never asked; the answer is whatever the test put in sParameterUnderPoint,
// which is -1 by default.
int32_t CRecordingEditor::getParameterIndexFromPoint(int32_t x, int32_t y)
{
    Record(WithNumbers("point", {x, y}));
    return sParameterUnderPoint;
}

void CRecordingEditor::setControlHighlight(int32_t index, int32_t code)
{
    Record(WithNumbers("highlight", {index, code}));
    QVEditor::setControlHighlight(index, code);
}
