/*
 * Shows one emulation's escape sequences in editable boxes and writes the changes into a
 * clsJqdDefinicionImpresora that the caller owns. Abrir sets the order: SetClase, then
 * local_PrepararForm to fill the list and the look-up, then MostrarEmulacion, then the modal loop.
 * The boxes sit in activar_ and desactivar_, indexed by function number, and mostrada_ holds the
 * emulation they belong to. filtro_ calls the confirmar methods, which change the definition in
 * memory at once; bGuardar_Click then writes it to its file.
 */
#include "ui/frmSecuenciasEscape.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>

#include "CadenasImpTexto.h"
#include "diseno/ConversionTwips.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "emulaciones/clsJqdDefinicionImpresora.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/Win1252.h"
#include "ui/FiltroSecuencias.h"
#include "ui/ListaEmulacionesControl.h"
#include "ui/PosicionVentana.h"

namespace {

// The window was drawn in twips.
QRect twips(int izquierda, int arriba, int ancho, int alto) {
  return QRect(ConversionTwips::APixeles(izquierda), ConversionTwips::APixeles(arriba),
               ConversionTwips::APixeles(ancho), ConversionTwips::APixeles(alto));
}

struct Fila {
  // Index into activar_ and desactivar_, and the number passed to the definition; it is not the
  // row's position.
  int funcion;
  int cadena;  // 0: the caption of the design
  const char* titulo;
  // Whether the row has a second box, for the sequence that switches the function off.
  bool desactivar;
};

// Ten rows a column, top to bottom.
constexpr Fila kIzquierda[] = {
    {0, 506, "Inicializar Impresión:", false}, {1, 507, "Negrillas:", true},
    {2, 508, "Subrayado:", true},              {3, 509, "Itálicas:", true},
    {4, 510, "Modo Comprimido:", true},        {5, 511, "Modo Expandido:", true},
    {6, 512, "Salto de Página:", false},       {7, 513, "Longitud página:", false},
    {8, 514, "Letra 10CPI", false},            {9, 515, "Letra 12CPI", false},
};
// Function 19 stands between 12 and 13, so a row's position here does not give its number. Every
// function below kFunciones needs a row in one of the tables, because liSecuencias_Click uses its
// activar_ box without a null check.
constexpr Fila kDerecha[] = {
    {10, 516, "Nueva línea (LF):", false},       {11, 524, "Abrir gaveta:", false},
    {12, 0, "Código de Barras CODE39:", true},   {19, 0, "Código de Barras CODE128:", true},
    {13, 0, "Alinear a la Izquierda:", false},   {14, 0, "Centrar línea:", false},
    {15, 0, "Alinear a la derecha:", false},     {16, 0, "Letra a Doble Altura:", true},
    {17, 0, "Letra Invertida:", true},           {18, 0, "Cortar papel:", false},
};

// Names of the control codes in the look-up.
const char* nombreControl(int v) {
  static constexpr const char* kNombres[] = {
      "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS", "TAB", "LINE FEED (LF)", "VTAB",
      "FORM FEED (FF)", "RETURN (CR)", "SO", "SI", "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN"};
  // The table has 25 names, indexed by code; 25 and 26 are in neither the table nor the switch and
  // get an empty name.
  if (v >= 0 && v <= 24) return kNombres[v];
  switch (v) {
    case 27: return "ESC";
    case 28: return "FS";
    case 29: return "GS";
    case 30: return "RS";
    case 31: return "US";
    case 32: return "ESPACIO";
    default: return "";
  }
}

// The look-up's entries hold the character of their code itself; control
// characters are drawn as a blank so that every row stays one line with its
// columns in place.
class DelegadoConsulta : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
    QStyledItemDelegate::initStyleOption(opcion, indice);
    // Only the text to be drawn changes; the model keeps the real character.
    opcion->text = visible(opcion->text);
  }

 public:
  static QString visible(QString t) {
    // Each character is replaced one for one, so the length, and with it the column positions,
    // stays the same.
    for (QChar& c : t)
      // A line feed reaches the view as a line separator.
      if (c.category() == QChar::Other_Control || c == QChar::LineSeparator) c = QLatin1Char(' ');
    return t;
  }
};

QLabel* etiqueta(QWidget* padre, const QRect& r, const QString& texto, int cadena = 0) {
  auto* l = new QLabel(texto, padre);
  l->setGeometry(r);
  // The number is kept as the label's Tag for CargarTextosRecursos, which the constructor calls
  // once all the labels exist.
  if (cadena) l->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QString::number(cadena));
  return l;
}

}  // namespace

frmSecuenciasEscape::frmSecuenciasEscape(bool PuedeEditar, QWidget* padre)
    : QDialog(padre), puedeEditar_(PuedeEditar), filtro_(new FiltroSecuencias(this)) {
  setObjectName(QStringLiteral("frmSecuenciasEscape"));
  // Must be set before CargarPosicionVentana runs, as a window without a Tag gets no place
  // restored.
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("20001"));
  setWindowTitle(QStringLiteral("Ver/Editar secuencias de emulación"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(ConversionTwips::APixeles(12495), ConversionTwips::APixeles(6555));
  crearControles();
  // Centred over its owner, or on the screen, until a place was kept.
  const QWidget* dueno = padre ? padre->window() : nullptr;
  const QScreen* s = dueno && dueno->screen() ? dueno->screen() : QGuiApplication::primaryScreen();
  // A hidden owner is no use for centring, so the screen's free area serves instead; without a
  // screen the rectangle is invalid and the window is not moved.
  const QRect sobre = dueno && dueno->isVisible() ? dueno->frameGeometry() : (s ? s->availableGeometry() : QRect());
  if (sobre.isValid()) {
    QRect r(QPoint(), frameSize());
    r.moveCenter(sobre.center());
    move(r.topLeft());
  }
  // Runs after the centring because it takes the current position as its fallback when none is
  // stored.
  PosicionVentana::CargarPosicionVentana(this);
  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this, CadenasImpTexto::tabla());
}

frmSecuenciasEscape::~frmSecuenciasEscape() = default;

void frmSecuenciasEscape::crearControles() {
  etiqueta(this, twips(180, 180, 2475, 255), QStringLiteral("Seleccionar emulación:"));
  liSecuencias_ = new QListWidget(this);
  liSecuencias_->setObjectName(QStringLiteral("liSecuencias"));
  liSecuencias_->setGeometry(twips(2760, 120, 5955, 690));
  connect(liSecuencias_, &QListWidget::currentRowChanged, this, [this](int fila) {
    // Clearing the list reports row -1, which has nothing to load.
    if (fila >= 0) liSecuencias_Click();
  });

  auto* nota = etiqueta(this, twips(8940, 120, 3375, 675),
                        QStringLiteral("Consulte el manual técnico de su impresora para introducir los comandos "
                                       "de impresión."));
  nota->setObjectName(QStringLiteral("lblNota"));
  nota->setWordWrap(true);
  nota->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  etiqueta(this, twips(180, 960, 2475, 255), QStringLiteral("Nombre Emulación:"));
  txtNombre_ = new QLineEdit(this);
  txtNombre_->setObjectName(QStringLiteral("txtNombre"));
  txtNombre_->setGeometry(twips(2760, 960, 5955, 315));
  txtNombre_->setReadOnly(!puedeEditar_);
  // The name is never refused, so the cancel flag goes unused. In a read-only window the empty
  // Confirmacion means no commit, while Enter still moves the focus.
  filtro_->libre(txtNombre_, puedeEditar_ ? FiltroSecuencias::Confirmacion([this](QLineEdit* c, bool&) {
    confirmarNombre(c);
  })
                                          : FiltroSecuencias::Confirmacion());

  // Both headings line up with the boxes below: 180 + 2580 = 2760 and 6360 + 2580 = 8940, with the
  // second heading 1740 further right, where the switch-off boxes start (4320 - 2580).
  for (int izquierda : {2760, 8940}) {
    etiqueta(this, twips(izquierda, 1380, 1635, 255), QStringLiteral("ACTIVAR"), 504)
        ->setAlignment(Qt::AlignCenter);
    etiqueta(this, twips(izquierda + 1740, 1380, 1635, 255), QStringLiteral("DESACTIVAR"), 505)
        ->setAlignment(Qt::AlignCenter);
  }

  auto columna = [this](const auto& filas, int izquierda) {
    // Rows are 360 twips apart, so the tenth starts at 1740 + 9 * 360 = 4980 and its box ends at
    // 5265, above the look-up at 5520. An eleventh row would run into it.
    int arriba = 1740;
    for (const Fila& f : filas) {
      const QString n = QString::number(f.funcion);
      // The right column's captions may run up to their boxes.
      auto* l = etiqueta(this, twips(izquierda, arriba, izquierda == 180 ? 2475 : 2580, 255),
                         QString::fromUtf8(f.titulo), f.cadena);
      l->setObjectName(QStringLiteral("lblEscape") + n);
      auto* on = new QLineEdit(this);
      on->setObjectName(QStringLiteral("txtEscape") + n);
      // The box is narrower when a switch-off box shares the row: it ends at 2580 + 1635 = 4215,
      // before the other starts at 4320.
      on->setGeometry(twips(izquierda + 2580, arriba, f.desactivar ? 1635 : 2895, 285));
      on->setReadOnly(!puedeEditar_);
      // Stored by function number, so the other methods need not know the order on screen.
      activar_[static_cast<size_t>(f.funcion)] = on;
      l->setBuddy(on);
      filtro_->secuencia(on, puedeEditar_ ? FiltroSecuencias::Confirmacion(
                                                [this, fn = f.funcion](QLineEdit* c, bool& cancelar) {
                                                  confirmarActivar(fn, c, cancelar);
                                                })
                                          : FiltroSecuencias::Confirmacion());
      // Rows without this box leave their desactivar_ entry null, which the other methods test
      // for.
      if (f.desactivar) {
        auto* off = new QLineEdit(this);
        off->setObjectName(QStringLiteral("txtEscapeD") + n);
        off->setGeometry(twips(izquierda + 4320, arriba, 1635, 285));
        off->setReadOnly(!puedeEditar_);
        desactivar_[static_cast<size_t>(f.funcion)] = off;
        filtro_->secuencia(off, puedeEditar_ ? FiltroSecuencias::Confirmacion(
                                                   [this, fn = f.funcion](QLineEdit* c, bool& cancelar) {
                                                     confirmarDesactivar(fn, c, cancelar);
                                                   })
                                             : FiltroSecuencias::Confirmacion());
      }
      arriba += 360;
    }
  };
  columna(kIzquierda, 180);
  columna(kDerecha, 6360);

  etiqueta(this, twips(6360, 5520, 2475, 255), QStringLiteral("Consultar valor:"), 520);
  cmbConsultar_ = new QComboBox(this);
  cmbConsultar_->setObjectName(QStringLiteral("cmbConsultar"));
  cmbConsultar_->setGeometry(twips(8940, 5520, 3375, 300));
  // Fixed pitch, so that the columns of the entries line up.
  cmbConsultar_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  cmbConsultar_->setItemDelegate(new DelegadoConsulta(cmbConsultar_));
  // A byte value can serve directly as the index because local_PrepararForm adds the entries in
  // order from 0: the pair 1B selects entry 27.
  connect(filtro_, &FiltroSecuencias::parElegido, cmbConsultar_, &QComboBox::setCurrentIndex);

  bGuardar_ = new QPushButton(QStringLiteral("&Guardar"), this);
  bGuardar_->setObjectName(QStringLiteral("bGuardar"));
  bGuardar_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("204"));
  bGuardar_->setGeometry(twips(9720, 6000, 1215, 375));
  // Push buttons in a dialog are auto-default unless told otherwise, and Enter elsewhere in the
  // window could then press this one.
  bGuardar_->setAutoDefault(false);
  bGuardar_->setEnabled(puedeEditar_);
  connect(bGuardar_, &QPushButton::clicked, this, &frmSecuenciasEscape::bGuardar_Click);

  bCancelar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("203"));
  bCancelar_->setGeometry(twips(11040, 6000, 1275, 375));
  bCancelar_->setAutoDefault(false);
  // Closing leaves the box being edited as it is, valid or not.
  bCancelar_->setProperty("CausesValidation", false);
  connect(bCancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

// Looks in both tables, which must keep ten rows each because the loop bound is fixed. Function 19
// is found in the right one and gives true; a number in neither gives false.
bool frmSecuenciasEscape::TieneDesactivar(int Funcion) {
  for (const auto* filas : {kIzquierda, kDerecha})
    for (int i = 0; i < 10; ++i)
      if (filas[i].funcion == Funcion) return filas[i].desactivar;
  return false;
}

QString frmSecuenciasEscape::TextoConsulta(int Valor) {
  // Code 0 is shown as a blank, so no null character gets into the text.
  const QChar caracter = Valor == 0 ? QLatin1Char(' ') : Win1252::aCaracter(static_cast<unsigned char>(Valor));
  // For 27 the text is "027 1B ", the character itself, a blank and "ESC". The upper-casing covers
  // only the numbers: over the whole text, entry 97 would show "A" in place of "a".
  return QStringLiteral("%1 %2 ").arg(Valor, 3, 10, QLatin1Char('0')).arg(Valor, 2, 16, QLatin1Char('0')).toUpper() +
         caracter + QLatin1Char(' ') + QLatin1String(nombreControl(Valor));
}

// The pointer is only borrowed, so the definition must outlive the window.
void frmSecuenciasEscape::SetClase(clsJqdDefinicionImpresora* c) { clase_ = c; }

bool frmSecuenciasEscape::local_PrepararForm() {
  if (!clase_) return false;
  {
    // Keeps the refill from running liSecuencias_Click through currentRowChanged; the inner scope
    // ends the block, so later selections load as usual.
    const QSignalBlocker b(liSecuencias_);
    ListaEmulacionesControl::Llenar(liSecuencias_, *clase_);
  }
  cmbConsultar_->clear();
  for (int v = 0; v < kValores; ++v) cmbConsultar_->addItem(TextoConsulta(v), v);
  cmbConsultar_->setCurrentIndex(0);
  return true;
}

void frmSecuenciasEscape::MostrarEmulacion(int Id) {
  // An id outside the range, such as 0, opens the first emulation.
  const int id = (Id >= 1 && Id <= clsJqdDefinicionImpresora::kEmulaciones) ? Id : 1;
  if (!ZelC_FuncionesControles::SeleccionarPorItemData(liSecuencias_, id, true)) return;
  // Called directly so the boxes are filled even when the row was already current and no change
  // was signalled. Loading twice gives the same result.
  liSecuencias_Click();
}

void frmSecuenciasEscape::liSecuencias_Click() {
  const QListWidgetItem* item = liSecuencias_->currentItem();
  if (!clase_ || !item) return;
  bool ok = false;
  // The id comes from the item's data, so the order of the rows does not matter here.
  const int id = item->data(Qt::UserRole).toInt(&ok);
  if (!ok || id < 1 || id > clsJqdDefinicionImpresora::kEmulaciones) return;
  // The commits write under this id, so it must change together with the contents of the boxes.
  mostrada_ = id;
  // Emptied first because a switch-off box is filled below only when swiche is true; otherwise it
  // would keep the previous emulation's text. Changing text from code commits nothing, since
  // commits come through filtro_.
  for (int f = 0; f < kFunciones; ++f) {
    activar_[static_cast<size_t>(f)]->clear();
    if (auto* off = desactivar_[static_cast<size_t>(f)]) off->clear();
  }
  txtNombre_->setText(clase_->NombreEmulacion(id));
  for (int f = 0; f < kFunciones; ++f) {
    bool swiche = false;
    QByteArray on;
    QByteArray off;
    clase_->DevolverFuncionImpresion(id, f, swiche, on, off);
    // Each box shows the start of a sequence longer than it.
    activar_[static_cast<size_t>(f)]->setText(clsJqdDefinicionImpresora::DecodeSecuencia(on));
    // setText leaves the cursor at the end, which would scroll a long sequence to its tail.
    activar_[static_cast<size_t>(f)]->setCursorPosition(0);
    if (auto* caja = desactivar_[static_cast<size_t>(f)]; caja && swiche) {
      caja->setText(clsJqdDefinicionImpresora::DecodeSecuencia(off));
      caja->setCursorPosition(0);
    }
  }
}

QByteArray frmSecuenciasEscape::bytesDe(const QLineEdit* caja) const {
  // A function with no such box yields empty bytes.
  return caja ? clsJqdDefinicionImpresora::EncodeSecuencia(caja->text()) : QByteArray();
}

// The box's notation checked and shown tidied; a wrong one keeps the focus.
bool frmSecuenciasEscape::cajaValida(QLineEdit* caja, bool& cancelar) const {
  QString s = caja->text();
  const bool valida = clase_->ValidarSecuencia(s);
  // Written back even when invalid, so the user sees the text as ValidarSecuencia left it.
  caja->setText(s);
  if (!valida) cancelar = true;
  return valida;
}

void frmSecuenciasEscape::confirmarActivar(int funcion, QLineEdit* caja, bool& cancelar) {
  // The order of the tests matters: cajaValida uses clase_ without checking it, and a read-only
  // window must not rewrite its boxes.
  if (!clase_ || !puedeEditar_ || !cajaValida(caja, cancelar)) return;
  // InicializarFuncionImpresion takes both halves at once, so for a switch pair the switch-off
  // bytes have to go along with the new switch-on bytes.
  if (clase_->DevolverSwiche(mostrada_, funcion)) {
    QByteArray desactivar;
    if (const QLineEdit* off = desactivar_[static_cast<size_t>(funcion)]) {
      desactivar = bytesDe(off);
    } else {
      // A pair without a switch-off box here keeps the bytes it has.
      bool swiche = false;
      // Receives the old switch-on bytes, which are not used; only desactivar is wanted from this
      // call.
      QByteArray on;
      clase_->DevolverFuncionImpresion(mostrada_, funcion, swiche, on, desactivar);
    }
    clase_->InicializarFuncionImpresion(mostrada_, funcion, true, bytesDe(caja), desactivar);
  } else {
    clase_->InicializarFuncionImpresion(mostrada_, funcion, false, bytesDe(caja), QByteArray());
  }
}

void frmSecuenciasEscape::confirmarDesactivar(int funcion, QLineEdit* caja, bool& cancelar) {
  if (!clase_ || !puedeEditar_ || !cajaValida(caja, cancelar)) return;
  // Passes true without asking DevolverSwiche, so committing this box declares the function a
  // switch pair. The switch-on bytes are read from the neighbouring box as it stands.
  clase_->InicializarFuncionImpresion(mostrada_, funcion, true, bytesDe(activar_[static_cast<size_t>(funcion)]),
                                      bytesDe(caja));
}

void frmSecuenciasEscape::confirmarNombre(QLineEdit* caja) {
  if (clase_ && puedeEditar_) clase_->SetNombreEmulacion(mostrada_, caja->text());
}

void frmSecuenciasEscape::bGuardar_Click() {
  if (!clase_ || !puedeEditar_) return;
  // Reached by its access key, the button never took the focus: the box
  // being edited goes in first, and an invalid one stops the save.
  if (QWidget* f = focusWidget(); f && f != bGuardar_ && !filtro_->confirmar(f)) return;
  // The message appears only when the definition reports that it was saved.
  if (clase_->GuardarConfiguracionEmulacion(clase_->RutaConfiguracion()))
    ServicioMensajes::MsgBox(CadenasImpTexto::texto(521), vb::Information, windowTitle());
}

void frmSecuenciasEscape::done(int resultado) {
  // Closing by button, Escape or the title bar ends in done, so this one call covers them all. It
  // runs before QDialog::done hides the window.
  PosicionVentana::GuardarPosicionVentana(this);
  QDialog::done(resultado);
}

void frmSecuenciasEscape::Abrir(clsJqdDefinicionImpresora& c, int EditarEnEspecial, bool PuedeEditar,
                                QWidget* dueno) {
  frmSecuenciasEscape f(PuedeEditar, dueno);
  f.SetClase(&c);
  // Without a definition there is nothing to show, and the window never opens.
  if (!f.local_PrepararForm()) return;
  f.MostrarEmulacion(EditarEnEspecial);
  // Modal, so the form and its borrowed reference to c last only until the window closes.
  f.exec();
}
