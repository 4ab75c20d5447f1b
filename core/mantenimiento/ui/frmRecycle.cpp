#include "mantenimiento/ui/frmRecycle.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "clsZelVuzazir.h"
#include "clsDB.h"
#include "formato/FormatoValores.h"
#include "mantenimiento/ElementosOcultos.h"
#include "mantenimiento/IExportadorListas.h"
#include "IServicioReportes.h"
#include "mensajes/ServicioMensajes.h"
#include "ServiciosSeguridad.h"
#include "mantenimiento/ServiciosMantenimiento.h"
#include "mantenimiento/ui/ModeloElementosOcultos.h"

namespace {
const QString kCaption = QStringLiteral("Elementos ocultos en la Base de Datos");
constexpr qint32 kPermisoRegistroEventos = 25064;
constexpr qint16 kReporteRegistroEventos = 67;

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  return b;
}
}  // namespace

frmRecycle::frmRecycle(clsDB& db, const clsZelVuzazir& zel, QWidget* parent)
    : QDialog(parent), db_(db), zel_(zel), modelo_(new ModeloElementosOcultos(this)) {
  setObjectName(QStringLiteral("frmRecycle"));
  setWindowTitle(kCaption);
  setWindowIcon(QApplication::windowIcon());

  auto* label1 = new QLabel(
      QStringLiteral("Para recuperar estos elementos, entre a la ficha correspondiente, teclee el código exacto y "
                     "pulse ENTER. Entonces Velmora le informará al usuario que el registro estaba oculto y que al "
                     "hacer clic en \"Guardar\" se recuperará el mismo."),
      this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setWordWrap(true);

  lvRecycle_ = new QTableView(this);
  lvRecycle_->setObjectName(QStringLiteral("lvRecycle"));
  lvRecycle_->setModel(modelo_);
  lvRecycle_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvRecycle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvRecycle_->verticalHeader()->hide();
  // Default widths, converted from twips at 15 a pixel.
  static constexpr double kAnchosTwips[] = {1154.268, 1425.26, 2954.268, 1378.205, 1440, 1378.205};
  for (int i = 0; i < 6; ++i) lvRecycle_->setColumnWidth(i, static_cast<int>(kAnchosTwips[i] / 15.0 + 0.5));

  auto* command1 = boton(this, "Command1", QStringLiteral("Exportar a &Excel"));
  auto* command2 = boton(this, "Command2", QStringLiteral("&Cerrar"));
  auto* command3 = boton(this, "Command3", QStringLiteral("&Refrescar"));
  auto* command4 = boton(this, "Command4", QStringLiteral("Registro de E&ventos"));
  connect(command1, &QPushButton::clicked, this, &frmRecycle::exportar);
  connect(command2, &QPushButton::clicked, this, &QDialog::accept);
  connect(command3, &QPushButton::clicked, this, &frmRecycle::LlenarLista);
  connect(command4, &QPushButton::clicked, this, &frmRecycle::registroEventos);

  auto* botones = new QHBoxLayout;
  botones->addWidget(command1);
  botones->addWidget(command4);
  botones->addStretch();
  botones->addWidget(command3);
  botones->addWidget(command2);

  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(label1);
  raiz->addWidget(lvRecycle_, 1);
  raiz->addLayout(botones);
  resize(680, 420);

  LlenarLista();
}

void frmRecycle::LlenarLista() {
  lvRecycle_->setVisible(false);
  modelo_->Limpiar();
  for (const ElementosOcultos::Elemento& e : ElementosOcultos::Leer(db_)) {
    const QString fecha = e.Fecha.isValid() ? FormatoValores::formatear(e.Fecha, zel_.sDefaultMascaraFecha)
                                            : QStringLiteral(" ");
    modelo_->Agregar({QStringLiteral("_") + QString::number(++contadorClaves_),
                      {e.Tipo, e.Codigo, e.Descripcion, e.OcultoPor, fecha, e.OcultoDesde}});
  }
  setWindowTitle(kCaption + QStringLiteral(" (") + QString::number(modelo_->rowCount()) + u')');
  lvRecycle_->setVisible(true);
}

void frmRecycle::exportar() {
  Servicio<IExportadorListas>()->ExportarListView(*modelo_, QStringLiteral("Elementos Ocultos"),
                                                              QStringLiteral("ElementosOcultos"));
}

void frmRecycle::registroEventos() {
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoRegistroEventos, QString(), QStringLiteral("REPORTES"),
                                                     true, true))
    return;
  IServicioReportes::Solicitud p;
  p.Numero = kReporteRegistroEventos;
  p.Titulo = QStringLiteral("Registro de Eventos");
  p.VistaPrevia = true;
  const std::shared_ptr<IServicioReportes> reportesVivo = Servicio<IServicioReportes>();
  IServicioReportes& reportes = *reportesVivo;
  if (!reportes.Disponible()) {
    ServicioMensajes::MsgBox(QStringLiteral("El reporte \"%1\" no está disponible en esta instalación.").arg(p.Titulo),
                             vb::Information, ServiciosMantenimiento::TituloMensajes());
    return;
  }
  reportes.Reporte(p);
}
