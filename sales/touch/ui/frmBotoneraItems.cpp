/*
 * Hosts a PanelBotonesTouch in a modal dialog and turns a button press into a checked item code.
 * The panel's itemPresionado signal leads to AceptarItem, which looks the code up in Items and
 * either stores it in respuesta_ and hides, or shows a message and stays open. The title joins
 * tituloBase_ with the edit-mode text or with estado_, the menu-board stamp held between reads.
 */
#include "frmBotoneraItems.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include <algorithm>

#include "PanelBotonesTouch.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"
#include "restaurante/AmbientesRestaurante.h"
#include "precios/PublicacionMenuboard.h"

namespace {
const QString kProducto = QStringLiteral("Velmora");
// 1800 x 1500 twips.
constexpr int kAnchoMinimo = 120;
constexpr int kAltoMinimo = 100;

int entero(clsDB& db, const char* variable) {
  qint32 tipo = 0, largo = 0;
  QString texto;
  if (!db.Get_Variable(QString::fromLatin1(variable), tipo, texto, largo)) return 0;
  // A nonzero number wins over the text: 0 with "140" gives 140, while text that is no number
  // gives 0, the same as a missing variable.
  return largo != 0 ? largo : texto.trimmed().toInt();
}
}  // namespace

frmBotoneraItems::Medidas frmBotoneraItems::LeerMedidas(clsDB& db) {
  const int t = entero(db, "MBT");
  // MBX 90 and MBY 140 give 120 x 140. A font of 7 or 101 becomes 8, not the nearest limit; 100 is
  // kept.
  return {std::max(kAnchoMinimo, entero(db, "MBX")), std::max(kAltoMinimo, entero(db, "MBY")),
          t < 8 || t > 100 ? 8 : t};
}

QString frmBotoneraItems::TextoEstado(clsDB& db) {
  const QDateTime f = PublicacionMenuboard::Leer(db);
  if (!f.isValid()) return {};
  const QLocale es(QLocale::Spanish, QLocale::Venezuela);
  return QStringLiteral(" Actualizado: ") + es.toString(f, QStringLiteral("ddd d-MMM-yyyy, h:mmAP"));
}

frmBotoneraItems::frmBotoneraItems(clsDB& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmBotoneraItems"));
  setModal(true);
  resize(627, 429);  // 9405 x 6435 twips
  setMinimumSize(627, 429);
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(12, 12, 12, 12);
  panel_ = new PanelBotonesTouch(db_, PanelBotonesTouch::Uso::Selector, this);
  const Medidas m = LeerMedidas(db_);
  panel_->EstablecerMedidas(m.ancho, m.alto, m.fuente, 0);
  v->addWidget(panel_, 1);
  auto* h = new QHBoxLayout;
  auto* bCancelar = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCancelar->setObjectName(QStringLiteral("bCancelar"));
  bCancelar->setFocusPolicy(Qt::NoFocus);
  h->addStretch();
  h->addWidget(bCancelar);
  v->addLayout(h);
  connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(panel_, &PanelBotonesTouch::itemPresionado, this, [this](const SolicitudBoton& s) { AceptarItem(s.idItem); });
  connect(panel_, &PanelBotonesTouch::modoEdicionCambiado, this, [this](bool activo) {
    // Editing may have changed the stamp, so it is read again on leaving edit mode, before the
    // title is rebuilt from it.
    if (!activo) estado_ = TextoEstado(db_);
    ponerTitulo();
  });
  panel_->ActualizarCacheImagenes();
  tituloBase_ = kProducto + QStringLiteral(" - Selección de Item");
  estado_ = TextoEstado(db_);
  AmbienteCuenta(QStringLiteral("DEF"));
  ponerTitulo();
}

frmBotoneraItems::~frmBotoneraItems() = default;

void frmBotoneraItems::AmbienteCuenta(const QString& ambiente) {
  panel_->EstablecerAmbiente(AmbientesRestaurante::AmbienteBotonera(db_, ambiente));
}

void frmBotoneraItems::ponerTitulo() {
  setWindowTitle(panel_->ModoEdicionBotones()
                     ? tituloBase_ + QStringLiteral(" - ") + TablaCadenas::zelVuzazir().texto(37182, "Modo de Edición")
                     : tituloBase_ + estado_);
}

void frmBotoneraItems::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  ponerTitulo();
}

void frmBotoneraItems::AceptarItem(const QString& codigo) {
  if (codigo.isEmpty()) return;
  // The code is bound as a parameter, while the false literal comes from the database's own
  // dialect.
  QString sql = QStringLiteral("SELECT idItem FROM Items WHERE idItem = ? AND Oculto = ") + db_.Sintaxis().sFalse();
  if (soloServicio_) sql += QStringLiteral(" AND TipoItem = 2");
  bool hay = false;
  db_.SentenciaReutilizable(sql).Recorrer({codigo}, [&hay](const QSqlQuery&) { hay = true; });
  if (hay) {
    respuesta_ = codigo;
    // Hiding a QDialog also ends its exec loop. The result stays Rejected, as after Close, so the
    // opener must tell a choice by a non-empty Respuesta.
    hide();
    return;
  }
  ServicioMensajes::actual().MsgBox(
      soloServicio_ ? QStringLiteral("El artículo ") + codigo + QStringLiteral(" no es un servicio o no existe")
                    : QStringLiteral("No se encontro el artículo ") + codigo,
      vb::Exclamation, kProducto);
}

void frmBotoneraItems::keyReleaseEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F3) {
    // F3 is the one panel key passed on, and it goes no further even if the panel declines it;
    // other keys get QDialog's handling.
    panel_->TeclaPanel(Qt::Key_F3);
    return;
  }
  QDialog::keyReleaseEvent(e);
}
