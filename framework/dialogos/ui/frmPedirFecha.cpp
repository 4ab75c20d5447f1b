#include "dialogos/ui/frmPedirFecha.h"

#include <algorithm>

#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "dialogos/DisenoPedirFecha.h"
#include "texto/TablaCadenas.h"
#include "ui/DibujoControles.h"
#include "ui/PictureBox.h"
#include "ui/ventanas/IconosForm.h"
#include "TecladoTouch.h"
#include "FabricaTecladoTouch.h"

namespace {
constexpr int px(int twips) { return twips / frmPedirFecha::kTwipsPorPixel; }
}  // namespace

frmPedirFecha::frmPedirFecha(QWidget* parent) : QDialog(parent), teclado_(Servicio<FabricaTecladoTouch>()->Crear()) {
  setObjectName(QStringLiteral("frmPedirFecha"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  setFont(QFont(QStringLiteral("Calibri"), 9));
  const TablaCadenas& cadenas = TablaCadenas::zelVuzazir();

  pb_ = new PictureBox(this);
  pb_->setObjectName(QStringLiteral("pb"));
  pb_->setGeometry(px(240), px(240), px(735), px(735));
  try {
    DibujoControles::GDI_CargarResImagenTransparente(pb_, kImagenPregunta);
  } catch (...) {
    // Without its picture the question still works.
  }
  lblPrompt_ = new QLabel(this);
  lblPrompt_->setObjectName(QStringLiteral("lblPrompt"));
  lblPrompt_->setWordWrap(true);
  lblPrompt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picker_ = new QDateEdit(this);
  picker_->setObjectName(QStringLiteral("DTPicker1"));
  picker_->setCalendarPopup(true);
  picker_->setDateRange(FechaMinima(), FechaMaxima());
  picker_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  picker_->setDate(QDate::currentDate());
  lblFecha_ = new QLabel(QStringLiteral("Fecha:"), this);
  lblFecha_->setObjectName(QStringLiteral("Label1"));
  bAceptar_ = new QPushButton(cadenas.texto(kCadenaAceptar), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setDefault(true);
  bCancelar_ = new QPushButton(cadenas.texto(kCadenaCancelar), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setAutoDefault(false);
  for (QWidget* w : {static_cast<QWidget*>(picker_), static_cast<QWidget*>(bAceptar_),
                     static_cast<QWidget*>(bCancelar_)})
    w->installEventFilter(this);

  connect(bAceptar_, &QPushButton::clicked, this, &frmPedirFecha::aceptar);
  connect(bCancelar_, &QPushButton::clicked, this, &frmPedirFecha::reject);

  // 5085 x 2190 twips as designed.
  resize(px(5085), px(2190));
  setWindowTitle(QStringLiteral("SolicitaFecha"));
  SetPrompt(QString());
}

frmPedirFecha::~frmPedirFecha() = default;

void frmPedirFecha::SetPrompt(const QString& texto) {
  lblPrompt_->setText(texto);
  disponer();
}

void frmPedirFecha::disponer() {
  const int anchoPrompt = px(3795);
  const int altoTexto = lblPrompt_->text().isEmpty() ? 0 : lblPrompt_->heightForWidth(anchoPrompt);
  const DisenoPedirFecha::Disposicion d =
      DisenoPedirFecha::Calcular(lblPrompt_->text().isEmpty(), altoTexto * kTwipsPorPixel, teclado_->Habilitado());
  lblPrompt_->setGeometry(px(1080), px(DisenoPedirFecha::kTopPrompt), anchoPrompt, px(d.altoPrompt));
  picker_->setGeometry(px(2760), px(d.topPicker), px(1455), px(DisenoPedirFecha::kAltoPicker));
  lblFecha_->setGeometry(px(1080), px(d.topEtiqueta), px(1515), px(255));
  if (d.moverBotones) {
    bAceptar_->setGeometry(px(2400), px(d.topBotones), px(1215), px(DisenoPedirFecha::kAltoBotones));
    bCancelar_->setGeometry(px(3660), px(d.topBotones), px(1215), px(DisenoPedirFecha::kAltoBotones));
    // The designed height counts the window's frame and title bar; the
    // client area is what lies inside them.
    resize(width(), px(d.altoVentana - DisenoPedirFecha::kMarcoVentana));
  }
}

void frmPedirFecha::EstablecerFecha(const QDate& fecha) {
  if (!fecha.isValid()) return;
  picker_->setDate(std::clamp(fecha, FechaMinima(), FechaMaxima()));
}

QDate frmPedirFecha::Fecha() const { return picker_->date(); }

void frmPedirFecha::aceptar() {
  if (!Verificar()) return;
  QDialog::accept();
}

void frmPedirFecha::reject() {
  seCancelo_ = true;
  QDialog::reject();
}

bool frmPedirFecha::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusIn) teclado_->RegistrarFoco(o, 0, true);
  return QDialog::eventFilter(o, e);
}
