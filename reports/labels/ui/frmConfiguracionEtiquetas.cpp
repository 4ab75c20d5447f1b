/*
 * Edits one page definition in a modal dialog that works on its own copy, definicion_, and passes
 * it to the engine only in GuardarOpciones. CargarOpciones shows the copy, turning the stored gaps
 * between labels into column and row pitches; ValidarOpciones reads the boxes back and turns
 * pitches into gaps again. Three scales meet here: the definition holds hundredths of a
 * millimetre, the boxes show millimetres, and Monto counts ten-thousandths. Questions about
 * printers go through a few local functions, which a set given to EstablecerImpresoras can answer
 * in place of Qt. Callers read Aceptado once exec() returns.
 */
#include "frmConfiguracionEtiquetas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "DiagramaMedidasEtiquetas.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "labels/clsEtiquetas.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"
#include "numeros/Monto.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"

namespace {

// Stands for a paper without a Windows code of its own; the list of papers accepts real codes from
// 1 to 255 only, so the two cannot collide.
constexpr qint32 kPersonalizado = 256;
// Beyond a kilometre a measure is a typing slip (and the arithmetic below
// stays far from the limits of the money type).
constexpr qint64 kMedidaMaxima = 1000000LL * Monto::kEscala;

// One set shared by all windows of this class, created at first use. Each function below tests
// just the member it needs, so a set may fill in some members and leave the rest to Qt.
frmConfiguracionEtiquetas::Impresoras& impresoras() {
  static frmConfiguracionEtiquetas::Impresoras i;
  return i;
}

QStringList instaladas() {
  return impresoras().instaladas ? impresoras().instaladas() : QPrinterInfo::availablePrinterNames();
}

QString predeterminada() {
  return impresoras().predeterminada ? impresoras().predeterminada() : QPrinterInfo::defaultPrinterName();
}

QList<QPageSize> tamanos(const QString& impresora) {
  if (impresoras().tamanos) return impresoras().tamanos(impresora);
  return QPrinterInfo::printerInfo(impresora).supportedPageSizes();
}

// windowsId() is 0 for a paper that has no Windows code, so callers can receive 0 here and not
// only a listed code.
qint32 tamanoPredeterminado(const QString& impresora) {
  if (impresoras().tamanoPredeterminado) return impresoras().tamanoPredeterminado(impresora);
  return QPrinterInfo::printerInfo(impresora).defaultPageSize().windowsId();
}

QSizeF areaImprimible(const QString& impresora, qint32 papel) {
  if (impresoras().areaImprimible) return impresoras().areaImprimible(impresora, papel);
  QPrinter printer(QPrinter::HighResolution);
  // A name that is not installed is not applied: the QPrinter stays on the printer it was
  // constructed with, and the area comes from that one.
  if (!impresora.isEmpty() && QPrinterInfo::availablePrinterNames().contains(impresora))
    printer.setPrinterName(impresora);
  if (papel > 0 && papel != kPersonalizado) {
    // A code unknown to Qt maps to Custom and is skipped, so the area returned is then that of the
    // printer's current paper.
    const QPageSize::PageSizeId id = QPageSize::id(papel);
    if (id != QPageSize::Custom) printer.setPageSize(QPageSize(id));
  }
  // pageRect is the paper less the printer's margins, in millimetres; paperRect would give the
  // whole sheet.
  return printer.pageRect(QPrinter::Millimeter).size();
}

// The printer chosen among the installed ones, then its paper and bin in
// the page setup.
bool configurar(QWidget* dueno, QString& impresora, qint32& papel, qint32& bandeja) {
  // The three references are both input and output. They are written only after the page setup is
  // accepted, so every false return from the Qt dialogs leaves the caller's values as they were.
  if (impresoras().configurar) return impresoras().configurar(dueno, impresora, papel, bandeja);
  const QStringList nombres = QPrinterInfo::availablePrinterNames();
  if (nombres.isEmpty()) return false;
  const QString inicial = nombres.contains(impresora) ? impresora : QPrinterInfo::defaultPrinterName();
  bool ok = false;
  // indexOf gives -1 when neither the current nor the default printer is in the list; max turns
  // that into the first entry.
  const QString elegida = QInputDialog::getItem(dueno, QStringLiteral("Impresora"), QStringLiteral("Impresora:"),
                                                nombres, std::max(0, static_cast<int>(nombres.indexOf(inicial))),
                                                false, &ok);
  if (!ok || elegida.isEmpty()) return false;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(elegida);
  // The old paper and bin are proposed only for the same printer, since another one may not have
  // them and starts from its own settings.
  if (elegida == impresora) {
    if (papel > 0 && papel != kPersonalizado && QPageSize::id(papel) != QPageSize::Custom)
      printer.setPageSize(QPageSize(QPageSize::id(papel)));
    if (bandeja >= QPrinter::OnlyOne && bandeja <= QPrinter::LastPaperSource)
      printer.setPaperSource(static_cast<QPrinter::PaperSource>(bandeja));
  }
  QPageSetupDialog dialogo(&printer, dueno);
  if (dialogo.exec() != QDialog::Accepted) return false;
  impresora = printer.printerName();
  papel = printer.pageLayout().pageSize().windowsId();
  // A paper without a Windows code comes back as 0 and is kept as the custom code instead.
  if (papel <= 0) papel = kPersonalizado;
  bandeja = printer.paperSource();
  return true;
}

// n / d rounded half to even (d > 0).
qint64 dividirPar(qint64 n, qint64 d) {
  // Division in C++ truncates toward zero, so a negative remainder is first moved to the floor.
  // With d = 100, 250 gives 2 rest 50, a tie on an even quotient, and stays 2; 350 gives 3 rest 50
  // and goes up to 4; -150 gives -1 rest -50, becomes -2 rest 50 and stays -2.
  qint64 q = n / d;
  qint64 r = n % d;
  if (r < 0) {
    r += d;
    --q;
  }
  if (2 * r > d || (2 * r == d && (q & 1) != 0)) ++q;
  return q;
}

}  // namespace

// Replaces the whole set at once, for open windows as well as new ones; an empty set brings back
// the answers from Qt.
void frmConfiguracionEtiquetas::EstablecerImpresoras(Impresoras i) { impresoras() = std::move(i); }

frmConfiguracionEtiquetas::frmConfiguracionEtiquetas(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmConfiguracionEtiquetas"));
  setWindowTitle(QStringLiteral("Configuración de las medidas de las etiquetas"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);
  // The filter must exist before construir, which registers every box with it.
  filtro_ = new FiltroCampos(this);
  construir();
  ZelC_ConfiguracionesVentana::CargarVentana(this, true, QStringLiteral("REPORTES"));
  Aceptado = false;
}

frmConfiguracionEtiquetas::~frmConfiguracionEtiquetas() {
  ZelC_ConfiguracionesVentana::GuardarVentana(this, QStringLiteral("REPORTES"));
}

void frmConfiguracionEtiquetas::construir() {
  // Labels across and down.
  frame2_ = new QGroupBox(QStringLiteral("Disposición de las etiquetas:"), this);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  auto* disposicion = new QGridLayout(frame2_);
  const char* const textosDisp[2] = {"Columnas por página:", "Filas por página:"};
  for (int i = 0; i < 2; ++i) {
    auto* l = new QLabel(QString::fromUtf8(textosDisp[i]), frame2_);
    l->setObjectName(QStringLiteral("lblDisp_%1").arg(i));
    auto* t = new QLineEdit(frame2_);
    t->setObjectName(QStringLiteral("txtDisp_%1").arg(i));
    t->setAlignment(Qt::AlignRight);
    t->setMaximumWidth(90);
    l->setBuddy(t);
    // Whole numbers: at least one column; no rows is continuous paper.
    filtro_->numero(t, QVariant(i == 0 ? 1 : 0), QVariant(), false);
    filtro_->resaltarAlEntrar(t);
    // Setting cancelar refuses the text. An accepted count goes into definicion_ straight away,
    // because bCargar_Click computes from the definition and not from the boxes.
    filtro_->alValidar(t, [this, i](QWidget* caja, bool& cancelar) {
      bool ok = false;
      const int v = CamposFormulario::textoDe(caja).trimmed().toInt(&ok);
      if (!ok || v < (i == 0 ? 1 : 0)) {
        CamposFormulario::pitar();
        cancelar = true;
        return;
      }
      (i == 0 ? definicion_.MaxColumnasPorPagina : definicion_.MaxFilasPorPagina) = v;
    });
    // The window watches each box itself so that eventFilter can treat Enter as Tab.
    t->installEventFilter(this);
    disposicion->addWidget(l, i, 0);
    disposicion->addWidget(t, i, 1);
    txtDisp_[static_cast<size_t>(i)] = t;
  }
  disposicion->setColumnStretch(2, 1);

  // The six measures, in the order of the picture.
  frame1_ = new QGroupBox(QStringLiteral("Medidas de las etiquetas (en milímetros):"), this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  auto* medidas = new QGridLayout(frame1_);
  struct Medida {
    int indice;
    const char* texto;
  };
  // Indices 0 to 2 are the horizontal measures A, C and E, and 3 to 5 the vertical B, D and F,
  // while the rows on screen alternate between the two. The index, not the row, names the box and
  // selects it in MostrarMedida and ValidarOpciones.
  const Medida filas[6] = {{0, "Identación Horizontal (A):"}, {3, "Margen superior (B):"},
                           {1, "Ancho etiqueta (C):"},        {4, "Alto etiqueta (D):"},
                           {2, "Ancho de columna (E):"},      {5, "Alto de la fila (F):"}};
  for (int fila = 0; fila < 6; ++fila) {
    const int i = filas[fila].indice;
    auto* l = new QLabel(QString::fromUtf8(filas[fila].texto), frame1_);
    l->setObjectName(QStringLiteral("lblMedida_%1").arg(i));
    auto* t = new QLineEdit(frame1_);
    t->setObjectName(QStringLiteral("txtMedida_%1").arg(i));
    t->setMaximumWidth(90);
    l->setBuddy(t);
    filtro_->moneda(t, 2);
    filtro_->resaltarAlEntrar(t);
    // The margins A and B may be 0; a label or a pitch needs some size.
    const bool margen = i == 0 || i == 3;
    // Unlike the counts, a measure is only checked here and not stored. The definition needs C and
    // E, or D and F, together to work out a gap, so ValidarOpciones converts all six at once.
    filtro_->alValidar(t, [margen](QWidget* caja, bool& cancelar) {
      const std::optional<Monto> m = Monto::leer(CamposFormulario::textoDe(caja).trimmed());
      if (!m || (margen ? m->esNegativo() : (m->esNegativo() || m->esCero())) ||
          std::llabs(m->diezmilesimas()) > kMedidaMaxima) {
        CamposFormulario::pitar();
        cancelar = true;
      }
    });
    t->installEventFilter(this);
    medidas->addWidget(l, fila, 0);
    medidas->addWidget(t, fila, 1);
    txtMedida_[static_cast<size_t>(i)] = t;
  }
  image1_ = new DiagramaMedidasEtiquetas(frame1_);
  medidas->addWidget(image1_, 0, 2, 6, 1, Qt::AlignCenter);
  medidas->setColumnStretch(2, 1);

  // The printer's paper.
  frame3_ = new QGroupBox(QStringLiteral("Selección del papel según impresora:"), this);
  frame3_->setObjectName(QStringLiteral("Frame3"));
  auto* papel = new QGridLayout(frame3_);
  label1_ = new QLabel(QStringLiteral("Medidas predefinidas en la impresora:"), frame3_);
  label1_->setObjectName(QStringLiteral("Label1"));
  cmbTamano_ = new QComboBox(frame3_);
  cmbTamano_->setObjectName(QStringLiteral("cmbTamano"));
  cmbTamano_->setMinimumContentsLength(28);
  label1_->setBuddy(cmbTamano_);
  chkPaginasSeparadas_ =
      new QCheckBox(QStringLiteral("Enviar cada fila de etiquetas como trabajos separados"), frame3_);
  chkPaginasSeparadas_->setObjectName(QStringLiteral("chkPaginasSeparadas"));
  bImpresora_ = new QPushButton(QStringLiteral("&Impresora..."), frame3_);
  bImpresora_->setObjectName(QStringLiteral("bImpresora"));
  // With autoDefault off on the other buttons, Enter in the dialog can only press bAceptar_, the
  // default one.
  bImpresora_->setAutoDefault(false);
  bCargar_ = new QPushButton(QStringLiteral("Ajustar..."), frame3_);
  bCargar_->setObjectName(QStringLiteral("bCargar"));
  bCargar_->setAutoDefault(false);
  papel->addWidget(label1_, 0, 0, 1, 2);
  papel->addWidget(cmbTamano_, 1, 0);
  papel->addWidget(bImpresora_, 1, 1);
  papel->addWidget(chkPaginasSeparadas_, 2, 0);
  papel->addWidget(bCargar_, 2, 1);
  papel->setColumnStretch(0, 1);

  bRestablecer_ = new QPushButton(QStringLiteral("Res&tablecer"), this);
  bRestablecer_->setObjectName(QStringLiteral("bRestablecer"));
  bRestablecer_->setAutoDefault(false);
  // Resetting overwrites the boxes, so an invalid text in one of them must not stop the user from
  // getting here.
  bRestablecer_->setProperty("CausesValidation", false);
  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setDefault(true);
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setAutoDefault(false);
  // Cancelling never asks for a valid box first.
  bCancelar_->setProperty("CausesValidation", false);

  statusBar1_ = new QLabel(this);
  statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  statusBar1_->setFrameShape(QFrame::StyledPanel);
  statusBar1_->setFrameShadow(QFrame::Sunken);
  // The label is empty while no printer is chosen; the minimum height keeps it from shrinking and
  // leaves an area to click.
  statusBar1_->setMinimumHeight(statusBar1_->fontMetrics().height() + 6);
  // A QLabel has no clicked signal, so its mouse events are caught in eventFilter.
  statusBar1_->installEventFilter(this);

  auto* arriba = new QHBoxLayout;
  arriba->addWidget(frame2_, 1);
  auto* botones = new QHBoxLayout;
  botones->addWidget(bRestablecer_);
  botones->addStretch(1);
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(arriba);
  todo->addWidget(frame1_);
  todo->addWidget(frame3_);
  todo->addLayout(botones);
  todo->addWidget(statusBar1_);

  // The tab order follows the letters of the picture from A to F, which are the indices 0, 3, 1,
  // 4, 2, 5.
  setTabOrder(txtDisp_[0], txtDisp_[1]);
  setTabOrder(txtDisp_[1], txtMedida_[0]);
  setTabOrder(txtMedida_[0], txtMedida_[3]);
  setTabOrder(txtMedida_[3], txtMedida_[1]);
  setTabOrder(txtMedida_[1], txtMedida_[4]);
  setTabOrder(txtMedida_[4], txtMedida_[2]);
  setTabOrder(txtMedida_[2], txtMedida_[5]);
  setTabOrder(txtMedida_[5], cmbTamano_);
  setTabOrder(cmbTamano_, bImpresora_);
  setTabOrder(bImpresora_, chkPaginasSeparadas_);
  setTabOrder(chkPaginasSeparadas_, bCargar_);
  setTabOrder(bCargar_, bRestablecer_);
  setTabOrder(bRestablecer_, bAceptar_);
  setTabOrder(bAceptar_, bCancelar_);

  connect(bImpresora_, &QPushButton::clicked, this, &frmConfiguracionEtiquetas::bImpresora_Click);
  connect(bCargar_, &QPushButton::clicked, this, &frmConfiguracionEtiquetas::bCargar_Click);
  connect(bRestablecer_, &QPushButton::clicked, this, &frmConfiguracionEtiquetas::bRestablecer_Click);
  connect(bAceptar_, &QPushButton::clicked, this, &frmConfiguracionEtiquetas::bAceptar_Click);
  connect(bCancelar_, &QPushButton::clicked, this, &frmConfiguracionEtiquetas::bCancelar_Click);
}

bool frmConfiguracionEtiquetas::eventFilter(QObject* objeto, QEvent* evento) {
  // Enter in a box moves on as Tab does (leaving validates the box).
  if (objeto != statusBar1_ && ZelC_FuncionesControles::EnterComoTabEnEvento(objeto, evento)) return true;
  // The status bar's panel chooses the printer, as the button does.
  if (objeto == statusBar1_ && evento->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton && bImpresora_->isEnabled()) {
    bImpresora_Click();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

QString frmConfiguracionEtiquetas::TextoEstado() const { return statusBar1_->text(); }

// The fallback to the default printer is only an answer: the stored name stays in definicion_ even
// when that printer is not installed.
QString frmConfiguracionEtiquetas::ImpresoraActual() const {
  if (!definicion_.NombreImpresora.isEmpty() && instaladas().contains(definicion_.NombreImpresora))
    return definicion_.NombreImpresora;
  return predeterminada();
}

qint32 frmConfiguracionEtiquetas::PapelSeleccionado() const {
  // An empty combo box has no current entry, and the code already in the definition is used.
  // Otherwise the code comes from the item's data; its text is for display only.
  if (cmbTamano_->currentIndex() < 0) return definicion_.Papel_Tamano;
  return cmbTamano_->currentData().toInt();
}

void frmConfiguracionEtiquetas::MostrarMedida(int indice, double centesimas) {
  QLineEdit* t = txtMedida(indice);
  // Hundredths of a millimetre times 100 are the ten-thousandths Monto counts in: 3550 becomes
  // 355000, shown as 35.50 mm.
  const auto diezmilesimas = static_cast<qint64>(std::llround(centesimas * 100.0));
  CamposFormulario::Valor_CampoMoneda(t, Monto::desdeDiezmilesimas(diezmilesimas));
}

// Cargar reads the page from the engine again and so drops unsaved changes; without it the current
// copy is just shown. AplicarImpresora also refills the paper list, which would lose a paper
// selected but not yet stored.
void frmConfiguracionEtiquetas::CargarOpciones(bool Cargar, bool AplicarImpresora) {
  // Until a page is stored the window starts from the default one.
  if (Cargar && clasePadre_) clasePadre_->CargarPaginaEnUso(definicion_);
  const typeModoImpresionEtiquetas& t = definicion_;
  txtDisp_[0]->setText(QString::number(t.MaxColumnasPorPagina));
  txtDisp_[1]->setText(QString::number(t.MaxFilasPorPagina));
  MostrarMedida(0, t.vOffSetX);
  MostrarMedida(3, t.vOffSetY);
  MostrarMedida(1, t.AnchoImpresion);
  MostrarMedida(4, t.AlturaImpresion);
  // The box shows the pitch, label plus gap: a width of 3500 with a gap of 200 reads 37.00 mm.
  // ValidarOpciones undoes this sum, so the two must change together.
  MostrarMedida(2, static_cast<double>(t.AnchoImpresion) + t.SeparacionHorizontal);
  MostrarMedida(5, static_cast<double>(t.AlturaImpresion) + t.SeparacionVertical);
  chkPaginasSeparadas_->setChecked(t.TrabajosSeparados);
  MostrarImpresora();
  if (AplicarImpresora) LlenarTamanosPapel();
}

void frmConfiguracionEtiquetas::MostrarImpresora() {
  // Without a printer there are no papers to offer, so the custom entry is the only choice. This
  // branch replaces the list even when the caller did not ask for a refill.
  if (definicion_.NombreImpresora.isEmpty()) {
    cmbTamano_->clear();
    cmbTamano_->addItem(QStringLiteral("Personalizado"), kPersonalizado);
    cmbTamano_->setCurrentIndex(0);
    statusBar1_->clear();
    return;
  }
  statusBar1_->setText(QStringLiteral("Impresora: ") + definicion_.NombreImpresora);
}

void frmConfiguracionEtiquetas::LlenarTamanosPapel() {
  cmbTamano_->clear();
  // The sizes the definition's printer offers, one entry per code, by code.
  std::map<qint32, QSizeF> porCodigo;
  // The map sorts by code and keeps the first size reported for a code. Papers with code 0, or 256
  // and above, are left out because the definition could not tell them from the custom one.
  if (!definicion_.NombreImpresora.isEmpty())
    for (const QPageSize& p : tamanos(definicion_.NombreImpresora)) {
      const qint32 codigo = p.windowsId();
      if (codigo > 0 && codigo < kPersonalizado && !porCodigo.count(codigo))
        porCodigo.emplace(codigo, p.size(QPageSize::Millimeter));
    }
  const QString decimal = filtro_->ajustes().sSepDecimal.isEmpty() ? QStringLiteral(".") : filtro_->ajustes().sSepDecimal;
  // QString::number writes a point whatever the locale, so it is replaced by the separator the
  // boxes use.
  auto mm = [&](qreal v) { return QString::number(v, 'f', 2).replace(QLatin1Char('.'), decimal); };
  int anotada = -1;
  for (const auto& [codigo, medida] : porCodigo) {
    if (codigo == definicion_.Papel_Tamano) anotada = cmbTamano_->count();
    // Code 9 at 210 by 297 mm, with a point as separator, reads "009 - 210.00 x 297.00 mm".
    cmbTamano_->addItem(QStringLiteral("%1 - %2 x %3 mm")
                            .arg(codigo, 3, 10, QLatin1Char('0'))
                            .arg(mm(medida.width()), mm(medida.height())),
                        codigo);
  }
  cmbTamano_->insertItem(0, QStringLiteral("Personalizado"), kPersonalizado);
  // anotada was counted before the custom entry went in at the top, hence the 1 added: with codes
  // 1 and 9 and 9 stored, it is 1 and the entry now sits at 2. A stored code the printer does not
  // offer selects the custom entry.
  cmbTamano_->setCurrentIndex(anotada >= 0 ? anotada + 1 : 0);
}

void frmConfiguracionEtiquetas::bImpresora_Click() {
  // The stored settings are proposed only while their printer is installed; otherwise the default
  // printer is proposed with its own paper and automatic bin.
  const bool ubicada = !definicion_.NombreImpresora.isEmpty() && instaladas().contains(definicion_.NombreImpresora);
  QString nombre = ubicada ? definicion_.NombreImpresora : predeterminada();
  qint32 papel = ubicada ? PapelSeleccionado() : tamanoPredeterminado(nombre);
  qint32 bandeja = ubicada ? definicion_.BandejaImpresora : static_cast<qint32>(QPrinter::Auto);
  // configurar works on local copies, so the definition changes only in the branches below.
  if (configurar(this, nombre, papel, bandeja)) {
    definicion_.NombreImpresora = nombre;
    definicion_.BandejaImpresora = bandeja;
    definicion_.Papel_Tamano = papel;
  } else if (!instaladas().isEmpty()) {
    // Cancelled: the definition takes the printer as it stands now.
    definicion_.NombreImpresora = ubicada ? definicion_.NombreImpresora : predeterminada();
    definicion_.BandejaImpresora = ubicada ? definicion_.BandejaImpresora : static_cast<qint32>(QPrinter::Auto);
    definicion_.Papel_Tamano = ubicada ? PapelSeleccionado() : tamanoPredeterminado(definicion_.NombreImpresora);
  } else {
    // Cancelled with no printer installed: there is nothing to adopt, and the definition and the
    // list stay as they are.
    return;
  }
  // The paper code has to be in the definition by now: this call empties the combo box that
  // PapelSeleccionado reads, then selects the entry from the definition.
  LlenarTamanosPapel();
  MostrarImpresora();
}

void frmConfiguracionEtiquetas::bCargar_Click() {
  // With no printer installed there is no area to compute from, so the printer choice is opened in
  // place of the question.
  if (instaladas().isEmpty()) {
    bImpresora_Click();
    return;
  }
  const int respuesta = ServicioMensajes::MsgBox(
      QStringLiteral("¿Desea ajustar los valores de medición de acuerdo al papel y a los valores de filas y columnas "
                     "por página seleccionados?"),
      vb::YesNo | vb::Question | vb::DefaultButton2, windowTitle());
  if (respuesta != vb::Yes) return;
  // Asking a printer for its area can take a while, so the wait cursor covers just that call and
  // is gone before a message can appear.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QSizeF area = areaImprimible(ImpresoraActual(), PapelSeleccionado());
  QApplication::restoreOverrideCursor();
  // Continuous paper (no rows) and a definition read without columns are
  // computed as one row or one column; the definition keeps its counts.
  const int columnas = std::max(1, definicion_.MaxColumnasPorPagina);
  const int filas = std::max(1, definicion_.MaxFilasPorPagina);
  // A gap of 2 mm is set only where there are at least two labels side by side; a single column or
  // row uses the full length.
  const double separacionH = definicion_.MaxColumnasPorPagina >= 2 ? 2.0 : 0.0;
  const double separacionV = definicion_.MaxFilasPorPagina >= 2 ? 2.0 : 0.0;
  // The area is split into equal pitches and the gap taken off each: 210 mm in 3 columns gives a
  // pitch of 70 and a label 68 mm wide, stored as 6800 with a gap of 200.
  const double ancho = area.width() / columnas - separacionH;
  const double alto = area.height() / filas - separacionV;
  // Catches a printer that reports no area (0 / 3 - 2 is -2) as well as so many labels that the
  // gap uses up the pitch. The definition has not been touched at this point.
  if (!std::isfinite(ancho) || !std::isfinite(alto) || ancho <= 0 || alto <= 0) {
    ServicioMensajes::MsgBox(QStringLiteral("No se pudieron calcular las medidas: la impresora no informa el área "
                                            "imprimible del papel seleccionado."),
                             vb::Exclamation, windowTitle());
    return;
  }
  typeModoImpresionEtiquetas t = definicion_;
  t.vOffSetX = 0;
  t.vOffSetY = 0;
  t.SeparacionHorizontal = static_cast<float>(separacionH * 100.0);
  t.SeparacionVertical = static_cast<float>(separacionV * 100.0);
  t.AnchoImpresion = static_cast<float>(ancho * 100.0);
  t.AlturaImpresion = static_cast<float>(alto * 100.0);
  definicion_ = t;
  // Shows the computed values only: loading would replace them with the engine's page, and a
  // refill would reset the selected paper.
  CargarOpciones(false, false);
}

void frmConfiguracionEtiquetas::bRestablecer_Click() { CargarOpciones(true, true); }

bool frmConfiguracionEtiquetas::ValidarOpciones() {
  // Always returns false, so a failed check can focus the box, show its message and leave in a
  // single return statement.
  auto avisar = [this](QWidget* caja, const QString& texto) {
    caja->setFocus(Qt::OtherFocusReason);
    ServicioMensajes::MsgBox(texto, vb::Exclamation, windowTitle());
    return false;
  };
  // The boxes in hundredths of a millimetre, each rounded half to even.
  qint64 diezmilesimas[6] = {};
  for (int i = 0; i < 6; ++i) {
    // Every box must be readable and within the limit before anything is written to the
    // definition; the first that is not gets the focus and a beep, without a message.
    const std::optional<Monto> m = Monto::leer(CamposFormulario::textoDe(txtMedida(i)).trimmed());
    if (!m || std::llabs(m->diezmilesimas()) > kMedidaMaxima) {
      CamposFormulario::pitar();
      txtMedida(i)->setFocus(Qt::OtherFocusReason);
      return false;
    }
    diezmilesimas[i] = m->diezmilesimas();
  }
  bool okColumnas = false, okFilas = false;
  const int columnas = txtDisp_[0]->text().trimmed().toInt(&okColumnas);
  const int filas = txtDisp_[1]->text().trimmed().toInt(&okFilas);
  if (!okColumnas || columnas < 1)
    return avisar(txtDisp_[0], QStringLiteral("Indique cuántas columnas de etiquetas caben en la página (al menos una)."));
  if (!okFilas || filas < 0)
    return avisar(txtDisp_[1], QStringLiteral("Indique cuántas filas de etiquetas caben en la página (0 para papel "
                                              "continuo)."));

  // t is a reference, so the assignments below change the dialog's copy even if a later test
  // refuses it. The engine is not involved until GuardarOpciones.
  typeModoImpresionEtiquetas& t = definicion_;
  // Ten-thousandths to hundredths of a millimetre. The letters are those of the picture, so the
  // indices run 0, 1, 3, 4 for a, c, b, d.
  const qint64 a = dividirPar(diezmilesimas[0], 100);
  const qint64 c = dividirPar(diezmilesimas[1], 100);
  const qint64 b = dividirPar(diezmilesimas[3], 100);
  const qint64 d = dividirPar(diezmilesimas[4], 100);
  t.vOffSetX = static_cast<float>(a);
  t.AnchoImpresion = static_cast<float>(c);
  t.vOffSetY = static_cast<float>(b);
  t.AlturaImpresion = static_cast<float>(d);
  // The gap is the pitch less the label width as already rounded, so that width and gap add up to
  // the pitch again. With C at 35.50 and E at 37.50, 375000 - 3550 * 100 leaves 20000, a gap of
  // 200 or 2 mm.
  t.SeparacionHorizontal = static_cast<float>(dividirPar(diezmilesimas[2] - c * 100, 100));
  t.SeparacionVertical = static_cast<float>(dividirPar(diezmilesimas[5] - d * 100, 100));
  t.MaxColumnasPorPagina = columnas;
  t.MaxFilasPorPagina = filas;
  t.Papel_Tamano = PapelSeleccionado();
  t.TrabajosSeparados = chkPaginasSeparadas_->isChecked();

  const QString pequena =
      QStringLiteral("Los valores de altura o ancho de impresión son demasiados pequeños para generar una etiqueta");
  // A negative gap means the pitch is smaller than the label and neighbours would overlap: a label
  // of 35 mm in a column of 30 gives -500. A gap of 0, with labels touching, is accepted.
  if (t.SeparacionHorizontal < 0)
    return avisar(txtMedida(2), QStringLiteral("El ancho de la etiqueta más el margen horizontal es mayor que el "
                                               "ancho de la columna"));
  if (t.SeparacionVertical < 0)
    return avisar(txtMedida(3), QStringLiteral("El alto de la etiqueta más el margen superior es mayor que el alto "
                                               "de la columna"));
  // The limits are in hundredths of a millimetre: a label must be at least 0.35 mm wide and 0.17
  // mm high.
  if (t.AnchoImpresion < 35) return avisar(txtMedida(2), pequena);
  if (t.AlturaImpresion < 17) return avisar(txtMedida(3), pequena);
  return true;
}

bool frmConfiguracionEtiquetas::GuardarOpciones() {
  if (!ValidarOpciones()) return false;
  // Without an engine there is nowhere to store the page and the answer is false, the same as when
  // the engine does not save it.
  return clasePadre_ && clasePadre_->GuardarConfiguracionEtiquetas(definicion_);
}

void frmConfiguracionEtiquetas::bAceptar_Click() {
  // Aceptar with the focus still in a box that was never left: every box
  // is checked first, the first refused one keeps the focus.
  if (!filtro_->validarTodo(this)) return;
  // A page that was refused or not stored keeps the window open with the texts as typed, so the
  // user can correct them or cancel.
  if (!GuardarOpciones()) return;
  // Set before hide(), which ends the exec() loop the caller is waiting in; the caller reads this
  // flag and not the dialog's result code.
  Aceptado = true;
  hide();
}

void frmConfiguracionEtiquetas::bCancelar_Click() {
  Aceptado = false;
  hide();
}

// Escape arrives here in a QDialog, and sending it through the cancel button's code keeps Aceptado
// false on this way out too.
void frmConfiguracionEtiquetas::reject() { bCancelar_Click(); }

void frmConfiguracionEtiquetas::closeEvent(QCloseEvent* evento) {
  // Closing from the title bar counts as cancelling, so Aceptado is settled before the event is
  // accepted.
  bCancelar_Click();
  evento->accept();
}
