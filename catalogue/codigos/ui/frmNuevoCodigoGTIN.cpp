/*
 * Asks which code a new item should take, the GTIN handed in by the caller or one typed here, and
 * keeps the result for the caller to read. The GTIN is set before the window is shown, and
 * CodigoAceptado is read once it has closed. Accepting runs the validation, which clears the
 * previous result first and fills it when the code passes; a refusal leaves the window open. Both
 * buttons close it with hide, so the outcome is read from the accepted code and not from the
 * dialog's result.
 */
#include "codigos/ui/frmNuevoCodigoGTIN.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "campos/ReglasCampos.h"
#include "codigos/AlmacenBarcodes.h"
#include "codigos/LongitudCodigoItem.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "archivos/FileTool.h"
#include "ui/BalonesEdicion.h"

namespace {
// Where the last choice is kept: 0 stands for the typed code, 1 for the GTIN.
const QString kSeccion = QStringLiteral("MRU");
const QString kValor = QStringLiteral("Posición Selección Nuevo GTIN");
}  // namespace

frmNuevoCodigoGTIN::frmNuevoCodigoGTIN(clsDB& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmNuevoCodigoGTIN"));
  setWindowTitle(QStringLiteral("Seleccionar nuevo código"));
  auto* l = new QVBoxLayout(this);
  op1_ = new QRadioButton(QStringLiteral("Utilizar el código GTIN: "), this);
  op0_ = new QRadioButton(QStringLiteral("Utilizar este código:"), this);
  codigo_ = new QLineEdit(this);
  codigo_->setObjectName(QStringLiteral("txtCodigo"));
  codigo_->setMaxLength(14);
  auto* nota = new QLabel(QStringLiteral("Nota: El código de barras siempre se guardará automáticamente en la ventana "
                                         "\"Código de Barrras\""),
                          this);
  nota->setWordWrap(true);
  auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  aceptar->setDefault(true);
  l->addWidget(op1_);
  l->addWidget(op0_);
  l->addWidget(codigo_);
  l->addWidget(nota);
  auto* b = new QHBoxLayout;
  b->addStretch(1);
  b->addWidget(aceptar);
  b->addWidget(cancelar);
  l->addLayout(b);
  // The box follows its option: it is disabled when the option is left, and enabled with the
  // cursor in it when chosen. Connected before the first setChecked below, so the starting state
  // goes through here too.
  connect(op0_, &QRadioButton::toggled, this, [this](bool v) {
    codigo_->setEnabled(v);
    if (v) codigo_->setFocus(Qt::OtherFocusReason);
  });
  connect(aceptar, &QPushButton::clicked, this, &frmNuevoCodigoGTIN::bAceptar_Click);
  connect(cancelar, &QPushButton::clicked, this, &frmNuevoCodigoGTIN::Cancelar_Click);

  QVariant v;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            kSeccion, kValor, v, eNumerico, 0);
  // A value other than 1 counts as the typed code, so a stored 7 gives 0.
  const int recordada = v.toInt() == 1 ? 1 : 0;
  // Radio buttons of one parent exclude each other, so checking the GTIN option afterwards
  // unchecks this one and the handler above disables the box.
  op0_->setChecked(true);
  codigo_->setEnabled(true);
  if (recordada == 1) op1_->setChecked(true);
}

void frmNuevoCodigoGTIN::CodigoGTIN(const QString& codigo) {
  gtin_ = codigo;
  op1_->setText(QStringLiteral("Utilizar el código GTIN: ") + codigo);
}

// Clearing the result first means that a refused code cannot leave an earlier accepted one behind.
bool frmNuevoCodigoGTIN::ValidarNuevoCodigo() {
  aceptado_.clear();
  QString codigo;
  if (op0_->isChecked()) {
    codigo = codigo_->text().toUpper();
    // The adjusted text goes back into the box before the checks, so the user sees the very code
    // that is looked up and returned.
    ReglasCampos::AcomodarCodigo_STD_String(codigo, LongitudCodigoItem::ObtenerLongitudCodigoItem(&db_));
    codigo_->setText(codigo);
    if (codigo.isEmpty()) {
      BalonesEdicion::XP_MessageBoxBalon(codigo_, QStringLiteral("Favor introduzca un código válido en esta casilla"),
                                         QStringLiteral("Se requiere código"), vb::Exclamation);
      return false;
    }
  } else {
    codigo = gtin_;
  }
  if (!codigo.isEmpty() && AlmacenBarcodes(db_).ExisteItem(codigo)) {
    ServicioMensajes::MsgBox(QStringLiteral("Este código: ") + codigo +
                                 QStringLiteral(" ya está registrado en la base de datos. Favor elija un nuevo código"),
                             vb::Exclamation, TextosFichas::producto());
    return false;
  }
  aceptado_ = codigo;
  return true;
}

void frmNuevoCodigoGTIN::bAceptar_Click() {
  if (!ValidarNuevoCodigo()) return;
  // Stored after a successful validation, so a refused or cancelled attempt leaves the remembered
  // choice as it was.
  ZelC_FuncionesRegistro::Registro_SetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            kSeccion, kValor, op0_->isChecked() ? 0 : 1, eNumerico);
  hide();
}

// The result may still hold a code from an earlier validation, and cancelling must return none.
void frmNuevoCodigoGTIN::Cancelar_Click() {
  aceptado_.clear();
  hide();
}
