// The members of the common-functions object that work on widgets. They
// live in the widget library so that the engine half of the library never
// links the widget stack; a program without windows simply never calls them.
#include "clsZelVuzazir.h"

#include "ui/BalonesEdicion.h"
#include "ui/CajaLog.h"
#include "ui/CamposFormulario.h"
#include "ui/DialogosSistema.h"
#include "ui/DibujoControles.h"
#include "ui/VentanasWin2K.h"
#include "sistema/VersionWindows.h"

namespace {
// While this is false, the Windows version alone decides the last argument of the balloon call
// below.
constexpr bool kEnIDE = false;
}  // namespace

// Titulo is a non-const reference handed straight on, so a change made to it further down shows in
// the caller's string.
void clsZelVuzazir::XP_MessageBoxBalon(QWidget* C, const QString& Texto, QString& Titulo, int MsgBoxValores,
                                       bool MostrarMsgBoxSiNoEsXP) const {
  BalonesEdicion::XP_MessageBoxBalon(C, Texto, Titulo, MsgBoxValores, MostrarMsgBoxSiNoEsXP, VersionWindows::EsWinXPOSuperior() && !kEnIDE);
}

void clsZelVuzazir::XP_MessageBoxBalon(QWidget* C, const QString& Texto, const QString& Titulo,
                                       int MsgBoxValores, bool MostrarMsgBoxSiNoEsXP) const {
  // The copy gives the other overload a string it may write to; whatever it writes is dropped on
  // return. Being a non-const QString, t also selects that overload: passing Titulo itself would
  // call this same method again without end.
  QString t = Titulo;
  XP_MessageBoxBalon(C, Texto, t, MsgBoxValores, MostrarMsgBoxSiNoEsXP);
}

// The const covers this object only; the window behind F does change. Quitar wins over
// ForzarValor: with Quitar true the level stays 255, the opacity becomes 255 / 255.0 = 1.0, and
// ForzarValor is not even checked for its range.
void clsZelVuzazir::Ventanas_Alpha_ON(QWidget* F, bool Quitar, qint16 ForzarValor) const {
  VentanasWin2K::Ventanas_Alpha_ON(F, Quitar, ForzarValor);
}

// Meets the same early returns as switching on, so the opacity goes back to 1.0 only while the
// switch is on and the window is not maximised.
void clsZelVuzazir::Ventanas_Alpha_OFF(QWidget* F) const { VentanasWin2K::Ventanas_Alpha_OFF(F); }

void clsZelVuzazir::AgregarLog(QWidget* TextBox, const QString& Texto, bool NuevaLinea, clsFileLog* FileLog,
                               bool AgregarFecha, bool LanzarDoEvents) const {
  // The date text is made here and handed over ready, so CajaLog needs nothing from this object.
  // TextoFecha() runs only when AgregarFecha is set; otherwise an empty string goes in its place.
  CajaLog::AgregarLog(TextBox, Texto, NuevaLinea, FileLog, AgregarFecha, LanzarDoEvents,
                      AgregarFecha ? TextoFecha() : QString());
}

// Mind the order of the arguments: the ID comes first here, while GDI_CargarResImagenTransparente
// takes the widget first.
void clsZelVuzazir::CargarPictureControles(qint32 ID, QWidget* Objeto) const {
  DibujoControles::CargarPictureControles(ID, Objeto);
}

void clsZelVuzazir::GDI_CargarResImagenTransparente(QWidget* pb, qint32 ID, qint32 MascaraColor,
                                                    qint32 hModulo) const {
  DibujoControles::GDI_CargarResImagenTransparente(pb, ID, MascaraColor, hModulo);
}

void clsZelVuzazir::GDI_TransparentBlt(QWidget* dest, const QPixmap& srcBmp, qint32 destX, qint32 destY,
                                       qint32 TransColor) const {
  DibujoControles::GDI_TransparentBlt(dest, srcBmp, destX, destY, TransColor);
}

bool clsZelVuzazir::VideoColoresOK(QWidget* F, qint32 BPP, bool SoloEsteModo) const {
  return DibujoControles::VideoColoresOK(F, BPP, SoloEsteModo);
}

bool clsZelVuzazir::InvocarOutLook(const QString& Direccion, QWidget* F) const {
  // The DialogosSistema object is a temporary that ends with this statement, so nothing it holds
  // is carried over to the next call.
  return DialogosSistema().InvocarOutLook(Direccion, F);
}

// TituloDialogo is passed on by reference and may come back changed; the overload below takes no
// title and leaves that matter to DialogosSistema.
QString clsZelVuzazir::CDL_SeleccionarArchivo(const QString& RutaAbrir, const QString& NombreArchivoCompleto,
                                              const QString& Filtro, QWidget* CDL, QString& TituloDialogo) const {
  return DialogosSistema().CDL_SeleccionarArchivo(RutaAbrir, NombreArchivoCompleto, Filtro, CDL, TituloDialogo);
}

QString clsZelVuzazir::CDL_SeleccionarArchivo(const QString& RutaAbrir, const QString& NombreArchivoCompleto,
                                              const QString& Filtro, QWidget* CDL) const {
  return DialogosSistema().CDL_SeleccionarArchivo(RutaAbrir, NombreArchivoCompleto, Filtro, CDL);
}

void clsZelVuzazir::FormatoCampoMoneda(QWidget* Tvt, qint16 Decimales) const {
  CamposFormulario::FormatoCampoMoneda(Tvt, Decimales);
}

// Of the money-field calls, GotFocus, KeyPress and Validate hand over this object's
// ajustesCampos(). LostFocus, FormatoCampoMoneda and Valor_CampoMoneda do not, so settings that
// must reach those need a new parameter.
void clsZelVuzazir::CampoMonedaGotFocus(QWidget* T) const { CamposFormulario::CampoMonedaGotFocus(ajustesCampos(), T); }

void clsZelVuzazir::CampoMonedaLostFocus(QWidget* T) const { CamposFormulario::CampoMonedaLostFocus(T); }

// KeyAscii is a reference so that the key can be replaced for the caller. Modificado goes on as
// the pointer received, null included.
void clsZelVuzazir::CampoMonedaKeyPress(QWidget* T, qint16& KeyAscii, bool* Modificado) const {
  CamposFormulario::CampoMonedaKeyPress(ajustesCampos(), T, KeyAscii, Modificado);
}

// Each limit travels with its own flag, and the verdict comes back through Cancel.
// CampoNumeroValidate takes its limits as QVariant, without flags.
void clsZelVuzazir::CampoMonedaValidate(QWidget* T, bool& Cancel, bool UsarLI, const Monto& Li, bool UsarLS,
                                        const Monto& LS) const {
  CamposFormulario::CampoMonedaValidate(ajustesCampos(), T, Cancel, UsarLI, Li, UsarLS, LS);
}

void clsZelVuzazir::CampoNumeroKeyPress(QWidget* T, qint16& KeyAscii, bool PermitirNegativo, bool* Modificado) const {
  CamposFormulario::CampoNumeroKeyPress(T, KeyAscii, PermitirNegativo, Modificado);
}

void clsZelVuzazir::CampoNumeroValidate(QWidget* T, bool& Cancel, const QVariant& Li, const QVariant& LS) const {
  CamposFormulario::CampoNumeroValidate(T, Cancel, Li, LS);
}

void clsZelVuzazir::Valor_CampoMoneda(QWidget* Txt, const Monto& Valor) const {
  CamposFormulario::Valor_CampoMoneda(Txt, Valor);
}

bool clsZelVuzazir::Dev_CheckBox(QWidget* chk) const { return CamposFormulario::Dev_CheckBox(chk); }

void clsZelVuzazir::Set_CheckBox(QWidget* chk, bool Valor) const { CamposFormulario::Set_CheckBox(chk, Valor); }

void clsZelVuzazir::CampoEmailValidate(QWidget* T, bool& Cancelar) const {
  CamposFormulario::CampoEmailValidate(T, Cancelar);
}

void clsZelVuzazir::TextBoxResaltar(QWidget* C) const { CamposFormulario::TextBoxResaltar(C); }

void clsZelVuzazir::AcomodarCodigo_STD_Item(QWidget* C) const { CamposFormulario::AcomodarCodigo_STD_Item(C); }

void clsZelVuzazir::AcomodarCodigo_STD(QWidget* C, qint32 Longitud) const {
  CamposFormulario::AcomodarCodigo_STD(C, Longitud);
}

// Nothing is returned: any change is made in the caller's own string, so a caller that needs the
// former text must copy it first.
void clsZelVuzazir::AcomodarCodigo_STD_String(QString& Codigo, qint32 Longitud) const {
  CamposFormulario::AcomodarCodigo_STD_String(Codigo, Longitud);
}

void clsZelVuzazir::ClearEstado_STD(QWidget* F) const { CamposFormulario::ClearEstado_STD(F); }

void clsZelVuzazir::PopupMenuBoton_STD(QWidget* b, QMenu* M, QWidget* F) const {
  CamposFormulario::PopupMenuBoton_STD(b, M, F);
}
