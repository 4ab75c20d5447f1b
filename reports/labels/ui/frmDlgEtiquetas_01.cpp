/*
 * Adds a label format choice and a drawn sample to the controls inherited from
 * DialogoImpresionEtiquetas, and lays them all out. LlenarCodigos has to run before the format can
 * be chosen or a sample appears: it loads the stored options and price lists, then sets
 * codigosCargados_. From then on a change of format or a click on the patterns box redraws the
 * sample through the engine in motor_. ValidarYGuardarOpciones writes the same three options back.
 */
#include "labels/ui/frmDlgEtiquetas_01.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "CadenasReportes.h"
#include "IAplicacion.h"
#include "clsDB.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "labels/LabelSurface.h"
#include "labels/OpcionEtiquetas.h"
#include "labels/clsEtiquetas.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "ui/FiltroCampos.h"
#include "ui/clsDBControles.h"

namespace {

const QString kModuloVentanas = QStringLiteral("REPORTES");
// Holds the state of chkPredeterminar as 1 or 0, both on reading and on writing.
const QString kBuscarMasCorto = QStringLiteral("BUSCARMASCORTO");
const QString kMostrarPatrones = QStringLiteral("MOSTRARPATRONES");
// Stored as the position in cmbFormato, counted from 0.
const QString kPredeterminarFormato = QStringLiteral("PREDETERMINARFORMATO");

// The order is part of the stored data: a position here is the number kept under
// kPredeterminarFormato and the format handed to PintarEtiqueta. Moving an entry would change what
// a stored number selects.
const char* const kFormatos[] = {
    "Genérico (Descripción, Precio y Barras)",
    "Hablador (Descripción y Precio)",
    "Manufactura (Código de Barras solamente)",
    "Precio (Solamente Precio)",
};
// Must match the entries of kFormatos, since the stored number is checked against this while the
// combo is filled from the array.
constexpr int kNumeroFormatos = 4;

}  // namespace

frmDlgEtiquetas_01::frmDlgEtiquetas_01(QWidget* parent)
    : DialogoImpresionEtiquetas(QStringLiteral("frmDlgEtiquetas_01"), parent) {
  Label1 = new QLabel(QStringLiteral("Formato Etiqueta:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  cmbFormato = new QComboBox(this);
  cmbFormato->setObjectName(QStringLiteral("cmbFormato"));
  // Stays disabled until LlenarCodigos has filled it.
  cmbFormato->setEnabled(false);
  lbl3 = new QLabel(QStringLiteral("Previsualización:"), this);
  lbl3->setObjectName(QStringLiteral("lbl_3"));
  pbBArcode = new QLabel(this);
  pbBArcode->setObjectName(QStringLiteral("pbBArcode"));
  // The fixed size also sets the size of the sample, which is drawn to the label's contents
  // rectangle.
  pbBArcode->setFixedSize(300, 150);
  pbBArcode->setFrameShape(QFrame::StyledPanel);
  pbBArcode->setAutoFillBackground(true);
  QPalette blanco = pbBArcode->palette();
  blanco.setColor(QPalette::Window, Qt::white);
  pbBArcode->setPalette(blanco);

  for (QLabel* l : {lblNumero, Label2, Label1}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblNumero->setBuddy(txtNumero);
  Label2->setBuddy(cmbPrecio);
  Label1->setBuddy(cmbFormato);

  auto* raiz = new QVBoxLayout(this);
  raiz->setSizeConstraint(QLayout::SetFixedSize);
  auto* g = new QGridLayout;
  g->addWidget(lblNumero, 0, 0);
  g->addWidget(txtNumero, 0, 1);
  g->addWidget(Label2, 1, 0);
  g->addWidget(cmbPrecio, 1, 1);
  g->addWidget(Label1, 2, 0);
  g->addWidget(cmbFormato, 2, 1);
  g->addWidget(chkPredeterminar, 3, 1);
  g->addWidget(chkMostrarPatrones, 4, 1);
  g->setColumnStretch(1, 1);
  raiz->addLayout(g);
  raiz->addWidget(lbl3);
  raiz->addWidget(pbBArcode, 0, Qt::AlignHCenter);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar);
  botones->addWidget(bVistaPrevia);
  botones->addWidget(bCancelar);
  raiz->addLayout(botones);

  setTabOrder(txtNumero, cmbPrecio);
  setTabOrder(cmbPrecio, cmbFormato);
  setTabOrder(cmbFormato, chkPredeterminar);
  setTabOrder(chkPredeterminar, chkMostrarPatrones);
  setTabOrder(chkMostrarPatrones, bAceptar);
  setTabOrder(bAceptar, bVistaPrevia);
  setTabOrder(bVistaPrevia, bCancelar);

  // After the number box's own filter, so that it validates first.
  for (QWidget* w : std::initializer_list<QWidget*>{txtNumero, cmbPrecio, cmbFormato, chkPredeterminar,
                                                    chkMostrarPatrones})
    w->installEventFilter(this);

  // Both connections may fire before the options are loaded; DibujarMuestra then returns at once.
  connect(cmbFormato, &QComboBox::currentIndexChanged, this, [this] { DibujarMuestra(); });
  connect(chkMostrarPatrones, &QCheckBox::clicked, this, [this] { DibujarMuestra(); });

  ZelC_ConfiguracionesVentana::CargarVentana(this, true, kModuloVentanas);
  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this, CadenasReportes::tabla());
}

frmDlgEtiquetas_01::~frmDlgEtiquetas_01() {
  // The engine is not owned here: the pointer is dropped, not deleted.
  motor_ = nullptr;
  ZelC_ConfiguracionesVentana::GuardarVentana(this, kModuloVentanas);
}

// Works without an engine or a database too: the price combo is then emptied and the format combo
// is still filled. A stored format of 2 selects the Manufactura entry, while 7 or -1 falls back to
// the generic one.
void frmDlgEtiquetas_01::LlenarCodigos() {
  IAplicacion* app = motor_ ? motor_->Aplicacion() : nullptr;
  clsOpcionManager* opciones = OpcionEtiquetas::Almacen(app);
  qint64 formato = OpcionEtiquetas::Leer(opciones, kPredeterminarFormato, 0);
  // A stored format that is none of the four is the generic one.
  if (formato < 0 || formato >= kNumeroFormatos) formato = clsEtiquetas::eFormatoEtiquetasGenerico;

  if (clsDB* db = app ? app->clsDB() : nullptr)
    clsDBControles(*db).LlenarComboBox_ListBox(QStringLiteral("ListaDePrecios"), cmbPrecio, QStringLiteral("idLista"));
  else
    cmbPrecio->clear();
  if (cmbPrecio->count() > 0) cmbPrecio->setCurrentIndex(0);
  ZelC_FuncionesControles::SeleccionarTextoCombo(cmbPrecio, QStringLiteral("DEF"), true, false);

  {
    // Clearing, filling and selecting would each emit currentIndexChanged. On a second load
    // codigosCargados_ is already true, so each signal would redraw the sample.
    const QSignalBlocker quieto(cmbFormato);
    cmbFormato->clear();
    for (const char* f : kFormatos) cmbFormato->addItem(QString::fromUtf8(f));
    cmbFormato->setCurrentIndex(static_cast<int>(formato));
  }

  // Only a stored 1 checks a box; the default of 0 leaves it clear.
  chkPredeterminar->setChecked(OpcionEtiquetas::Leer(opciones, kBuscarMasCorto, 0) == 1);
  chkMostrarPatrones->setChecked(OpcionEtiquetas::Leer(opciones, kMostrarPatrones, 0) == 1);

  // Has to be set before the call below, which otherwise draws nothing. That call is needed
  // because neither the blocked combo nor setChecked triggers a redraw.
  codigosCargados_ = true;
  cmbFormato->setEnabled(true);
  DibujarMuestra();
}

void frmDlgEtiquetas_01::DibujarMuestra() {
  if (!codigosCargados_) return;
  // Inside the picture's frame.
  QImage lienzo(pbBArcode->contentsRect().size(), QImage::Format_RGB32);
  // A new QImage has undefined pixels, so it is filled before drawing; without an engine the
  // sample is this plain white.
  lienzo.fill(Qt::white);
  if (motor_) {
    // A failed drawing leaves what was drawn so far.
    try {
      // Declared inside the try block so that the surface is gone before the image is turned into
      // a pixmap, even when an exception skips Terminar.
      LabelSurface superficie(&lienzo);
      superficie.EscalaTwips();
      double tpx = LabelSurface::kTwipsPorPulgada / LabelSurface::kDpiPantalla, tpy = tpx;
      superficie.TwipsPorPixel(tpx, tpy);
      // The label starts at 2 and loses 4 in each direction, leaving 2 twips free on every side.
      // At 15 twips per pixel, an image 298 pixels wide gives 298 * 15 - 4 = 4466.
      const float ancho = static_cast<float>(lienzo.width() * tpx) - 4;
      const float alto = static_cast<float>(lienzo.height() * tpy) - 4;
      const QString codigo = QStringLiteral("ART-001");
      // The sample uses fixed texts and a fixed price, so only the format and the patterns box
      // change it. An empty combo reports index -1, which qMax turns into format 0.
      motor_->PintarEtiqueta(BarcodeX, superficie, 2, 2, ancho, alto,
                             QStringLiteral("DESCRIPCIÓN ARTÍCULO DESCRIPCIÓN ARTÍCULO DESCRIPCIÓN ARTÍCULO"), codigo,
                             codigo, false, true, *Monto::leerInvariante(QStringLiteral("2345.67")), false, false,
                             qMax(cmbFormato->currentIndex(), 0), true,
                             chkMostrarPatrones->isChecked() ? QStringLiteral("8½") : QString(), true, 9, 0, 0,
                             QStringLiteral("Calibri"), QString());
      superficie.Terminar();
    } catch (const std::exception&) {
    }
  }
  pbBArcode->setPixmap(QPixmap::fromImage(lienzo));
}

// There is no failing path, so the result is always true. The number of labels and the price list
// chosen are not among the options written.
bool frmDlgEtiquetas_01::ValidarYGuardarOpciones() {
  clsOpcionManager* opciones = OpcionEtiquetas::Almacen(motor_ ? motor_->Aplicacion() : nullptr);
  OpcionEtiquetas::Escribir(opciones, kBuscarMasCorto, chkPredeterminar->isChecked() ? 1 : 0, false);
  OpcionEtiquetas::Escribir(opciones, kMostrarPatrones, chkMostrarPatrones->isChecked() ? 1 : 0, false);
  OpcionEtiquetas::Escribir(opciones, kPredeterminarFormato, qMax(cmbFormato->currentIndex(), 0), false);
  return true;
}

bool frmDlgEtiquetas_01::eventFilter(QObject* objeto, QEvent* evento) {
  // An Enter handled as a Tab is consumed here, so it does not reach the control.
  if (objeto == txtNumero || objeto == cmbPrecio || objeto == cmbFormato || objeto == chkPredeterminar ||
      objeto == chkMostrarPatrones) {
    if (ZelC_FuncionesControles::EnterComoTabEnEvento(objeto, evento)) return true;
  }
  return QDialog::eventFilter(objeto, evento);
}
