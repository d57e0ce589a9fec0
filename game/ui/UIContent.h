// UIContent.h -- the registry of UI resources: every dialog's and pooled item's panel path, and the dialogs.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/core/BaseSinglton.h"
#include "game/ui/UIComType.h"
#include "game/ui/UIDialogType.h"

class IBaseDialog;

class UIContent : public PlainSinglton<UIContent> {
public:
    // Sets the fixed paths, binds and registers every dialog in the table's order, then the item paths.
    void Init() override;
    void AddDialogPath(UIDialogType key, const std::string& path);
    void AddComPath(UIComType key, const std::string& path);
    // An unbound type is the error "UIContent未绑定<name>面板路径" / "UIContent未绑定<name>路径".
    const std::string& GetDialogPath(UIDialogType type) const;
    const std::string& GetComPath(UIComType type) const;
    const std::string& CanvasPath() const { return _canvasPath; }
    const std::string& UiCameraPath() const { return _uiCameraPath; }
    const std::string& EventSystemPath() const { return _eventSystemPath; }

    // Dialog classes join the registry from their own source file (RD_REGISTER_DIALOG): the factory
    // returns the class's singleton with CreateDialog(type) done.
    using DialogFactory = std::function<IBaseDialog*(UIDialogType)>;
    static void RegisterDialogClass(UIDialogType type, DialogFactory factory);
    // The class name the table gives a dialog type ("MakeSureDialog"), or the enumerator's name.
    static std::string DialogClassName(UIDialogType type);
    // The type whose class has that name; false when none has.
    static bool DialogTypeOfClass(std::string_view className, UIDialogType& out);
    // Every dialog type of the table, in registration order.
    static const std::vector<UIDialogType>& DialogOrder();

private:
    std::map<UIDialogType, std::string> _dicDialogPaths;
    std::map<UIComType, std::string> _dicComPaths;
    std::string _canvasPath, _uiCameraPath, _eventSystemPath;
};

template <class T>
struct RegisterDialogClass {
    explicit RegisterDialogClass(UIDialogType type) {
        UIContent::RegisterDialogClass(type, [](UIDialogType t) -> IBaseDialog* {
            T& d = T::Instance();
            d.CreateDialog(t);
            return &d;
        });
    }
};
// In a dialog's .cpp: RD_REGISTER_DIALOG(MakeSureDialog, UIDialogType::MakeSure).
#define RD_DIALOG_CONCAT2(a, b) a##b
#define RD_DIALOG_CONCAT(a, b) RD_DIALOG_CONCAT2(a, b)
#define RD_REGISTER_DIALOG(T, TYPE) \
    static const ::RegisterDialogClass<T> RD_DIALOG_CONCAT(rd_reg_dialog_, __LINE__)(TYPE)
