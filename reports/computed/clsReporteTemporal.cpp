#include "clsReporteTemporal.h"

#include <QDebug>
#include <QStringList>
#include <QVariantList>

#include "IAplicacion.h"
#include "SerialesTemporal.h"
#include "VentasItemsTemporal.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "computed/IVentanaReporteTemporal.h"
#include "mensajes/ServicioMensajes.h"

namespace {
struct NombreDeTabla {
  clsReporteTemporal::TablaTemporal tabla;
  const char *nombre;
};
constexpr NombreDeTabla kTablas[] = {
    {clsReporteTemporal::TablaTemporal::CantidadItems,
     "RptTemporal_CantidadItems"},
    {clsReporteTemporal::TablaTemporal::Seriales, "RptTemporal_Seriales"},
    {clsReporteTemporal::TablaTemporal::ResumenKardexInventario,
     "rptTemporal_ResumenKardexInventario"},
    {clsReporteTemporal::TablaTemporal::TablaPrecios,
     "rptTemporal_TablaPrecios"},
    {clsReporteTemporal::TablaTemporal::SerialesCategorias,
     "RptTemporal_SerialesCategorias"},
    {clsReporteTemporal::TablaTemporal::Etiquetas, "RptTemporal_Etiquetas"},
    {clsReporteTemporal::TablaTemporal::RenglonesVenta,
     "RptTemporal_RenglonesVenta"},
};
} // namespace

clsReporteTemporal::clsReporteTemporal(clsDB &db, IAplicacion *aplicacion)
    : db_(db), aplicacion_(aplicacion), mini_(db) {}

QString clsReporteTemporal::NombreTabla(TablaTemporal tabla) {
  for (const auto &t : kTablas)
    if (t.tabla == tabla)
      return QString::fromLatin1(t.nombre);
  return {};
}

std::optional<clsReporteTemporal::TablaTemporal>
clsReporteTemporal::TablaDeNombre(const QString &nombre) {
  for (const auto &t : kTablas)
    if (nombre.compare(QLatin1String(t.nombre), Qt::CaseInsensitive) == 0)
      return t.tabla;
  return std::nullopt;
}

QString clsReporteTemporal::NombreCampo(CampoDeposito campo) {
  return campo == CampoDeposito::MI ? QStringLiteral("MI.idDeposito")
                                    : QStringLiteral("CNT.idDeposito");
}

QList<clsReporteTemporal::TablaTemporal> clsReporteTemporal::TablasConFecha() {
  return {TablaTemporal::CantidadItems,           TablaTemporal::Seriales,
          TablaTemporal::ResumenKardexInventario, TablaTemporal::TablaPrecios,
          TablaTemporal::SerialesCategorias,      TablaTemporal::Etiquetas,
          TablaTemporal::RenglonesVenta};
}

QString clsReporteTemporal::NuevoID(TablaTemporal tabla) {
  return mini_.NuevoID(NombreTabla(tabla));
}

QString clsReporteTemporal::rtemp_Otros(TablaTemporal tabla) {
  return mini_.rtemp_Otros(NombreTabla(tabla));
}

void clsReporteTemporal::RegistrarInstancia(const QString &IdInstancia,
                                            TablaTemporal tabla) {
  mini_.Registrar(IdInstancia, NombreTabla(tabla));
}

clsReporteTemporal::RestriccionDeposito
clsReporteTemporal::UsuarioTieneDepositoFijo(const QString &usuario,
                                             const QString &vendedorAsignado,
                                             const QString &inventario,
                                             CampoDeposito campo,
                                             QString &Descriptor,
                                             QString &Condicion) {
  Descriptor.clear();
  Condicion.clear();
  if (!vendedorAsignado.isEmpty())
    return RestriccionDeposito::Ninguna;
  clsRecordset rs;
  if (!db_.AbrirRsParam(
          rs,
          QStringLiteral("SELECT idDeposito FROM UsuariosDepositos WHERE "
                         "idUsuario = ? AND Inv = ?"),
          {usuario, inventario}))
    return RestriccionDeposito::Fallo;
  const clsSQLSyntaxEngine &s = db_.Sintaxis();
  const QString columna = NombreCampo(campo);
  QStringList partes;
  for (; !rs.Eof(); rs.MoveNext())
    partes << columna + QStringLiteral("=") +
                  s.Strg(rs.Valor(QStringLiteral("idDeposito")).toString(),
                         false);
  if (partes.isEmpty())
    return RestriccionDeposito::Ninguna;
  Descriptor = QStringLiteral("Depósitos restringidos al usuario ") + usuario;
  Condicion = QStringLiteral(" (") + partes.join(QStringLiteral(" OR ")) +
              QStringLiteral(") ");
  return RestriccionDeposito::Restringida;
}

QString clsReporteTemporal::CondicionDeposito(const clsSQLSyntaxEngine &s,
                                              CampoDeposito campo,
                                              const QString &IdDeposito,
                                              bool EsGrupo,
                                              QString &Descriptor) {
  const QString columna = NombreCampo(campo);
  if (EsGrupo) {
    Descriptor = QStringLiteral("Grupo de depósitos: ") + IdDeposito;
    return QStringLiteral(" (") + columna +
           QStringLiteral(" IN ( SELECT idDeposito FROM "
                          "GruposDepositos_Depositos WHERE idGrupo = ") +
           s.Strg(IdDeposito, false) + QStringLiteral(" ) )");
  }
  Descriptor = QStringLiteral("Depósito: ") + IdDeposito;
  return QStringLiteral(" (") + columna + QStringLiteral(" = ") +
         s.Strg(IdDeposito, false) + QStringLiteral(") ");
}

bool clsReporteTemporal::PurgarAntiguas(clsDB &db, const QDateTime &ahora) {
  // The stamp is the database's own local time; the limit is written as the
  // dialect writes a date and time.
  bool todo = true;
  const QString limite = db.Sintaxis().Fecha(ahora.addDays(-1), true);
  for (const TablaTemporal t : TablasConFecha())
    if (!db.EjecutarSQL(QStringLiteral("DELETE FROM ") + NombreTabla(t) +
                            QStringLiteral(" WHERE Creado < ") + limite,
                        nullptr, {.avisarError = false}))
      todo = false;
  return todo;
}

QString clsReporteTemporal::TextoAdvertencia() {
  return QStringLiteral("La generación de este tipo de reportes puede demorar "
                        "algun tiempo y representará una considerable carga de "
                        "trabajo para el servidor.\r\n\r\nSi en este momento "
                        "tiene mucho volumen de transacciones, se recomienda "
                        "esperar hasta el final de la jornada para realizar "
                        "este reporte.\r\n\r\n¿Seguro desea continuar?");
}

bool clsReporteTemporal::AbrirVentanaReporteTemporal(
    std::unique_ptr<IVentanaReporteTemporal> &Ventana, const QString &Accion,
    std::optional<TablaTemporal> Tabla) {
  Ventana.reset();
  if (!aplicacion_)
    return false;
  if (ServicioMensajes::MsgBox(TextoAdvertencia(), vb::OKCancel | vb::Question,
                               QStringLiteral("Advertencia")) != vb::OK)
    return false;
  // The id is drawn before the window exists: a failed draw opens nothing.
  const QString id = Tabla ? NuevoID(*Tabla) : NuevoGUID();
  if (id.isEmpty())
    return false;
  Ventana = IVentanaReporteTemporal::Crear(*aplicacion_, db_);
  if (!Ventana)
    return false;
  Ventana->TipoAccion(Accion);
  Ventana->IdInstancia(id);
  Ventana->TablaTemporal(Tabla ? NombreTabla(*Tabla) : QString());
  return true;
}

QString clsReporteTemporal::abrir(const QString &accion,
                                  std::optional<TablaTemporal> tabla,
                                  bool archivar, QString *Descriptor) {
  if (!aplicacion_) {
    qInfo().noquote() << "reportes: sin aplicación no se abre la ventana de "
                         "generación de reportes";
    return {};
  }
  if (archivar && !aplicacion_->ArchivarMI(QVariantList{1}))
    return {};
  std::unique_ptr<IVentanaReporteTemporal> ventana;
  if (!AbrirVentanaReporteTemporal(ventana, accion, tabla))
    return {};
  ventana->MostrarModal();
  const QString id = ventana->IdResultado();
  if (!id.isEmpty()) {
    if (Descriptor)
      *Descriptor = ventana->Descriptor();
    if (tabla)
      RegistrarInstancia(id, *tabla);
  }
  // The window goes in every case.
  ventana.reset();
  return id;
}

QString clsReporteTemporal::rTemp_ResumenKardex(QString &Descriptor,
                                                bool Fiscal) {
  return abrir(Fiscal ? QStringLiteral("resumenkardexfiscal")
                      : QStringLiteral("resumenkardex"),
               TablaTemporal::ResumenKardexInventario, true, &Descriptor);
}

QString clsReporteTemporal::rTemp_KardexFiscalPorArticulo(QString &Descriptor) {
  return abrir(QStringLiteral("resumenkardexarticulo"), std::nullopt, true,
               &Descriptor);
}

QString clsReporteTemporal::rTemp_TablaPrecios() {
  return abrir(QStringLiteral("tablaprecios"), TablaTemporal::TablaPrecios,
               false, nullptr);
}

QString clsReporteTemporal::rTemp_VentasItems(PeticionVentasItems &Peticion,
                                              IIntervalos *Dialogos) {
  return VentasItemsTemporal(*this, db_, Dialogos).rTemp_VentasItems(Peticion);
}

QString
clsReporteTemporal::rTemp_MovimientoInventarioSeriales(qint32 IdVenta,
                                                       qint32 ModoSerial) {
  return SerialesTemporal(db_, *this, ModoSerial)
      .rTemp_MovimientoInventarioSeriales(IdVenta);
}
