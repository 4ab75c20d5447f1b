#pragma once
#include "ZelVuzazirExport.h"
#include "campos/AjustesCampos.h"
#include "numeros/Monto.h"

#include <QString>
#include <QVariant>

#include <functional>

class QLineEdit;
class QMenu;
class QWidget;

// The field members of the common-functions object, applied to the box a
// window passes: a QLineEdit, an editable QComboBox (its line edit), a spin
// box, or any widget with a "text" property. An amount box keeps its display
// mask in its own dynamic property "DataField". Members that read the
// object's separators or amount mask take them as AjustesCampos.
//
// A window seldom calls these one by one: FiltroCampos wires them to a box's
// focus and key events.
class ZEL_VUZAZIR_EXPORT CamposFormulario {
 public:
  static constexpr const char* kDataField = "DataField";

  // Shows a validation message on a box (icon: 16, 32, 48 or 64 as for
  // message boxes; an empty title shows the product name).
  using FuncionGlobo = std::function<void(QWidget* caja, const QString& texto, const QString& titulo, int icono)>;
  // Empty goes back to the default: a tool tip at the box, or the prompt
  // service when the box is not on screen or nobody is watching.
  static void establecerGlobo(FuncionGlobo globo);
  static void mostrarGlobo(QWidget* caja, const QString& texto);
  // The same with a title and icon of the window's own.
  static void mostrarGlobo(QWidget* caja, const QString& texto, const QString& titulo, int icono);
  // Empty goes back to QApplication::beep.
  static void establecerPitido(std::function<void()> pitido);
  static void pitar();

  static void FormatoCampoMoneda(QWidget* Tvt, qint16 Decimales = 2);
  static void CampoMonedaGotFocus(const AjustesCampos& ajustes, QWidget* T);
  static void CampoMonedaLostFocus(QWidget* T);
  static void CampoMonedaKeyPress(const AjustesCampos& ajustes, QWidget* T, qint16& KeyAscii,
                                  bool* Modificado = nullptr);
  static void CampoMonedaValidate(const AjustesCampos& ajustes, QWidget* T, bool& Cancel, bool UsarLI = false,
                                  const Monto& Li = Monto(), bool UsarLS = false, const Monto& LS = Monto());
  static void CampoNumeroKeyPress(QWidget* T, qint16& KeyAscii, bool PermitirNegativo = true,
                                  bool* Modificado = nullptr);
  static void CampoNumeroValidate(QWidget* T, bool& Cancel, const QVariant& Li = QVariant(),
                                  const QVariant& LS = QVariant());
  static void Valor_CampoMoneda(QWidget* Txt, const Monto& Valor = Monto());
  static bool Dev_CheckBox(QWidget* chk);
  static void Set_CheckBox(QWidget* chk, bool Valor = false);
  static void CampoEmailValidate(QWidget* T, bool& Cancelar);
  static void TextBoxResaltar(QWidget* C);
  static void AcomodarCodigo_STD_Item(QWidget* C);
  static void AcomodarCodigo_STD(QWidget* C, qint32 Longitud = 12);
  static void AcomodarCodigo_STD_String(QString& Codigo, qint32 Longitud = 12);
  static void ClearEstado_STD(QWidget* F);
  static void PopupMenuBoton_STD(QWidget* b, QMenu* M, QWidget* F);

  // How the members reach a box.
  static QLineEdit* editorDe(QWidget* caja);
  static QString textoDe(QWidget* caja);
  static QString seleccionDe(QWidget* caja);
  static void ponerTexto(QWidget* caja, const QString& texto);
  static QString mascaraDe(QWidget* caja);
};
