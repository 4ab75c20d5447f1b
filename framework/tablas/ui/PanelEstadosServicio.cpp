/*
 * Gives the card its fields for the rows of OrdenServiciosStatus, whose key is a number typed as
 * the code. Cargar fills the boxes from the record, Validar trims them and checks number and
 * title, and TextoGuardar gathers them into a DatosEstadoServicio that ReglasEstadosServicio turns
 * into SQL. The number is parsed anew in Validar, TextoGuardar and Eliminar, so no state but the
 * controls passes between the steps. Eliminar only decides whether a state may go and leaves the
 * deletion itself to the card.
 */
#include "tablas/ui/PanelEstadosServicio.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"
#include "tablas/ReglasEstadosServicio.h"
#include "tablas/ui/CajasPanelTipo2.h"
#include "tablas/ui/CamposFichaTipo2.h"
#include "tablas/ui/IFichaTipo2.h"
#include "ui/clsDBControles.h"

PanelEstadosServicio::PanelEstadosServicio(QWidget* parent) : PanelFichaTipo2(parent) {
  setObjectName(QStringLiteral("pbCuerpoEstadosServicio"));
  using C = CajasPanelTipo2;
  auto* g = new QGridLayout(this);
  titulo_ = C::Caja(this, QStringLiteral("txtTitulo"), C::Salida::Recortar);
  titulo_->setMaxLength(ReglasEstadosServicio::kLargoTitulo);
  lblTitulo_ = C::Etiqueta(this, QStringLiteral("lblTitulo"), QStringLiteral("Título:"));
  C::Fila(g, lblTitulo_, titulo_);
  explicacion_ = C::Caja(this, QStringLiteral("txtExplicacion"), C::Salida::Recortar);
  explicacion_->setMaxLength(1000);
  C::Fila(g, C::Etiqueta(this, QStringLiteral("lblExplicacion"), QStringLiteral("Explicación:")), explicacion_);
  notificarCliente_ = C::Casilla(this, QStringLiteral("chkNotificarCliente"),
                                 QStringLiteral("Al pasar a este estado se avisa al cliente por correo"));
  notificarDirector_ =
      C::Casilla(this, QStringLiteral("chkNotificarDirector"), QStringLiteral("Requiere notificar al director"));
  C::Fila(g, nullptr, notificarCliente_);
  C::Fila(g, nullptr, notificarDirector_);
  auto* nota = new QLabel(QStringLiteral("El código es el número del estado: el botón \"Estado\" de la orden de "
                                         "servicio ofrece los estados en el orden de sus números."),
                          this);
  nota->setObjectName(QStringLiteral("lblNota"));
  nota->setWordWrap(true);
  // With rowCount as its row, the note lands below the rows added so far; the stretch set on the
  // next, empty row then takes the spare height, so the fields stay together at the top.
  g->addWidget(nota, g->rowCount(), 0, 1, 2);
  g->setColumnStretch(1, 1);
  g->setRowStretch(g->rowCount(), 1);
}

ConfiguracionFichaTipo2 PanelEstadosServicio::Configuracion() const {
  ConfiguracionFichaTipo2 c;
  c.Ficha = ReglasEstadosServicio::kFicha;
  c.Tabla = QStringLiteral("OrdenServiciosStatus");
  c.CampoClave = QStringLiteral("idEstado");
  // A number says little alone: the list shows each state's title, as the
  // order's state pick list does.
  c.ConsultaCodigos = QStringLiteral("SELECT idEstado, Titulo FROM OrdenServiciosStatus ORDER BY idEstado");
  c.CampoTitulo = QStringLiteral("Titulo");
  // A number: the code is not put through the normaliser.
  c.CodigoLibre = true;
  // Nine digits reach 999999999 at most, which still fits the qint32 that NumeroEstado fills.
  c.LongitudCodigo = 9;
  c.TituloFijo = QString::fromUtf8(ReglasEstadosServicio::kTitulo);
  c.PermisoAbrir = ReglasEstadosServicio::kPermisoAbrir;
  c.PermisoEditar = ReglasEstadosServicio::kPermisoEditar;
  c.EtiquetaCodigo = QStringLiteral("Número:");
  return c;
}

void PanelEstadosServicio::Cargar(clsRecordset& rs, bool nuevo) {
  clsDBControles controles(ficha()->db());
  controles.EnlazarCampo_TextBox(titulo_, rs, QStringLiteral("Titulo"), nuevo);
  // A new record stands on no row, so the column is read only for an existing one.
  explicacion_->setText(nuevo ? QString() : rs.Texto(QStringLiteral("Explicacion")));
  CajasPanelTipo2::EnlazarCasilla(notificarCliente_, rs, QStringLiteral("RequiereNotificarCliente"), nuevo, false);
  CajasPanelTipo2::EnlazarCasilla(notificarDirector_, rs, QStringLiteral("RequiereNotificarDirector"), nuevo, false);
}

bool PanelEstadosServicio::Validar(bool nuevo) {
  Q_UNUSED(nuevo);
  // The leaving rule is applied here too, so that the title check below and TextoGuardar both see
  // the trimmed texts even if the focus never left a box.
  CajasPanelTipo2::AplicarSalida(titulo_);
  CajasPanelTipo2::AplicarSalida(explicacion_);
  qint32 numero = 0;
  if (!ReglasEstadosServicio::NumeroEstado(ficha()->CodigoActual(), numero)) {
    ServicioMensajes::MsgBox(ReglasEstadosServicio::TextoNumeroInvalido(), vb::Exclamation, ficha()->Caption());
    return false;
  }
  return CamposFichaTipo2::Requerido(titulo_, lblTitulo_->text());
}

QString PanelEstadosServicio::TextoGuardar(const QString& codigo, bool nuevo) {
  DatosEstadoServicio d;
  // Parsing also fills the key of the record to write. If it fails, the user gets the same message
  // as in Validar and the returned text is empty, so there is no SQL to run.
  if (!ReglasEstadosServicio::NumeroEstado(codigo, d.idEstado)) {
    ServicioMensajes::MsgBox(ReglasEstadosServicio::TextoNumeroInvalido(), vb::Exclamation, ficha()->Caption());
    return {};
  }
  d.Titulo = titulo_->text();
  d.Explicacion = explicacion_->text();
  d.RequiereNotificarCliente = notificarCliente_->isChecked();
  d.RequiereNotificarDirector = notificarDirector_->isChecked();
  return ReglasEstadosServicio::TextoGuardar(ficha()->db().Sintaxis(), d, nuevo);
}

bool PanelEstadosServicio::Eliminar(const QString& codigo, bool& manejado, bool& eliminado, QString& error) {
  manejado = false;
  eliminado = false;
  qint32 numero = 0;
  // A code that is no valid number gets no usage check; with manejado still false, the deletion
  // stays with the card.
  if (!ReglasEstadosServicio::NumeroEstado(codigo, numero)) return true;
  // Read inside the delete's transaction: an order that takes the state
  // meanwhile at another station keeps it named.
  clsRecordset rs;
  // The usage query takes the state's number twice, once for each of its two parameters. The
  // database layer is told not to show a failure itself, because its text goes back through error;
  // a failed check refuses the delete rather than counting as no use.
  if (!ficha()->db().AbrirRsParam(rs, ReglasEstadosServicio::ConsultaUso(), {numero, numero},
                                  {.soloAvance = true, .avisarError = false})) {
    error = QStringLiteral("No se pudo comprobar si algún servicio usa este estado: ") +
            ficha()->db().UltimoError().text();
    return false;
  }
  // With Usos at 3 the delete is refused with the in-use text; with 0, or no row at all, it goes
  // on.
  if (!rs.Eof() && rs.Largo(QStringLiteral("Usos")) > 0) {
    error = ReglasEstadosServicio::TextoEnUso();
    return false;
  }
  return true;
}

QWidget* PanelEstadosServicio::PrimerCampo() { return titulo_; }
