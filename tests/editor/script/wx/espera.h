// Expected modal boxes for wxTEST_DIALOG that also check what they say.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "player/texto_wx.h"

// A message box with that text (and title, when given), answered with `id`.
class EsperaMensaje : public wxExpectModalBase<wxMessageDialog, EsperaMensaje> {
public:
    EsperaMensaje(std::string mensaje, int id, std::string titulo = {})
        : mensaje_(std::move(mensaje)), titulo_(std::move(titulo)), id_(id) {}

protected:
    int OnInvoked(wxMessageDialog *d) const override {
        EXPECT_EQ(deWx(d->GetMessage()), mensaje_);
        if (!titulo_.empty()) {
            EXPECT_EQ(deWx(d->GetTitle()), titulo_);
        }
        return id_ == wxYES ? wxID_YES : id_ == wxNO ? wxID_NO : id_ == wxCANCEL ? wxID_CANCEL : id_ == wxOK ? wxID_OK : id_;
    }

private:
    std::string mensaje_, titulo_;
    int id_;
};
