#include "intercambio/RecibirRenombrarCodigos.h"

#include <QVariantList>

#include "clsDB.h"
#include "intercambio/EntornoSincronizacionXML.h"
#include "intercambio/FormasValorIntercambio.h"
#include "intercambio/RespuestasTransaccion.h"
#include "intercambio/SincronizacionXML.h"
#include "items/clsRenombrarCodigo.h"

namespace {

// One order as the answer gives it; false when an element is missing (or a
// number is none).
struct Orden {
  QString anterior, descripcion, requiereSeriales, nuevo, marca, departamento;
  qint32 reglasSeriales = 0;
  qint32 operacion = 0;

  bool Leer(const SincronizacionXML& r, pugi::xml_node n) {
    QString reglas, idOperacion;
    if (!r.LeerValorTexto("Anterior", anterior, false, n) || !r.LeerValorTexto("Descripcion", descripcion, false, n) ||
        !r.LeerValorTexto("RequiereSeriales", requiereSeriales, false, n) ||
        !r.LeerValorTexto("ReglasSeriales", reglas, false, n) || !r.LeerValorTexto("Nuevo", nuevo, false, n) ||
        !r.LeerValorTexto("idMarca", marca, false, n) || !r.LeerValorTexto("idDepartamento", departamento, false, n) ||
        !r.LeerValorTexto("idOperacion", idOperacion, false, n))
      return false;
    const auto reglasLeidas = FormasValorIntercambio::LeerEntero(reglas.trimmed());
    const auto operacionLeida = FormasValorIntercambio::LeerEntero(idOperacion.trimmed());
    if (!reglasLeidas || !operacionLeida || *reglasLeidas != static_cast<qint32>(*reglasLeidas) ||
        *operacionLeida != static_cast<qint32>(*operacionLeida))
      return false;
    reglasSeriales = static_cast<qint32>(*reglasLeidas);
    operacion = static_cast<qint32>(*operacionLeida);
    return true;
  }
};

bool acusar(SincronizacionXML& r, qint32 operacion, const QString& codigo) {
  if (RespuestasTransaccion::RegistrarRespuestaTransaccion(r, RecibirRenombrarCodigos::TipoRespuesta(), 1, operacion,
                                                           codigo))
    return true;
  r.AgregarLineaProceso(QStringLiteral("No se pudo registrar la respuesta de la orden ") + QString::number(operacion),
                        true);
  return false;
}

}  // namespace

void RecibirRenombrarCodigos::Registrar(SincronizacionXML& r) {
  r.RegistrarManejador(QStringLiteral("Recibir órdenes de renombrar códigos"), &RecibirRenombrarCodigos::Ejecutar);
}

bool RecibirRenombrarCodigos::ParametrosSerialItemCoinciden(clsDB& db, const QString& idItem,
                                                             const QString& requiereSeriales, qint32 reglasSeriales) {
  const auto requiere = FormasValorIntercambio::LeerEntero(requiereSeriales.trimmed());
  if (!requiere) return false;
  QString sql = QStringLiteral(
      "SELECT Items.idItem FROM Items INNER JOIN Departamentos ON Items.idDepartamento = "
      "Departamentos.idDepartamento WHERE Items.idItem = ? AND Items.RequiereSeriales = ?");
  QVariantList parametros{idItem, *requiere};
  if (requiereSeriales != QLatin1String("0")) {
    sql += QStringLiteral(" AND Departamentos.RequerirReglasSeriales = ?");
    parametros << reglasSeriales;
  }
  clsRecordset rs;
  return db.AbrirRsParam(rs, sql, parametros, {.soloAvance = true, .avisarError = false}) && !rs.Eof();
}

bool RecibirRenombrarCodigos::Ejecutar(SincronizacionXML& r) {
  qint32 cantidad = 0;
  if (!r.Entorno().PrecargarDatosIniciales(r, true, cantidad, false)) return false;
  const pugi::xml_node lista = r.Raiz().child("RenombrarCodigos");
  if (!lista) return false;
  r.AgregarLineaProceso(QStringLiteral("Abriendo Lista de Codigos a Renombrar"), true);
  int maximo = 0;
  for (pugi::xml_node n = lista.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_element) ++maximo;
  r.IniciarProgreso(1, maximo, false);
  clsDB& db = r.DB();
  for (pugi::xml_node n = lista.first_child(); n; n = n.next_sibling()) {
    if (n.type() != pugi::node_element) continue;
    r.AvanzarProgreso(1, true);
    Orden o;
    if (!o.Leer(r, n)) continue;
    r.AgregarLineaProceso(QStringLiteral("Renombrar ") + o.anterior + QStringLiteral(" a ") + o.nuevo, true);
    if (!ParametrosSerialItemCoinciden(db, o.anterior, o.requiereSeriales, o.reglasSeriales)) {
      r.AgregarLineaProceso(QStringLiteral("Error al renombrar: Los parámetros del item no coinciden"), true);
      if (!acusar(r, o.operacion, QString::number(kParametrosNoCoinciden))) return false;
      continue;
    }
    clsRenombrarCodigo renombre(db);
    renombre.OrigenRenombre(clsRenombrarCodigo::Origen::ServicioWeb);
    renombre.CodigoViejo(o.anterior);
    renombre.nuevoCodigo(o.nuevo);
    renombre.Descripcion(o.descripcion);
    renombre.Marca(o.marca);
    renombre.Departamento(o.departamento);
    if (renombre.RenombrarCodigoItem()) {
      r.AgregarLineaProceso(QStringLiteral("...OK"), false);
    } else {
      // A rename that started and failed has undone the whole answer.
      if (db.TransaccionFallida()) {
        r.AgregarLineaProceso(QStringLiteral("Error al renombrar: ") + renombre.CodigoErrorString() +
                                  (renombre.DetalleError().isEmpty() ? QString()
                                                                     : QStringLiteral(" (") + renombre.DetalleError() +
                                                                           QLatin1Char(')')),
                              true);
        return false;
      }
      r.AgregarLineaProceso(QStringLiteral("Error al renombrar: ") + renombre.CodigoErrorString(), true);
    }
    if (!acusar(r, o.operacion, QString::number(renombre.CodigoError()))) return false;
  }
  return true;
}
