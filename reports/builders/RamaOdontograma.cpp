#include "RamaOdontograma.h"

#include <memory>

#include <QStringList>
#include <QVariantList>

#include "RegistroRamaReporte3.h"
#include "engine/ContextoCorridaReporte.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

DeclaracionParametros RamaOdontograma::Declaracion(const QString&) const {
  return DeclaracionParametros().Toma(QString::fromLatin1(kOdontogramas), ParametrosReporte::Tipo::ListaEnteros);
}

void RamaOdontograma::Consulta(const QList<qint64>& odontogramas, ConsultaListadoReporte& q) {
  // The chart's id goes out too: the design groups its picture on it.
  q << QStringLiteral(
      "SELECT O.idOdontograma AS idOdontograma, O.Imagen AS Imagen, P.idPieza AS Pieza, P.TituloPieza AS "
      "TituloPieza, E.idEstado AS Estado FROM tlvOdontograma O INNER JOIN tlvOdontogramaPiezas P ON "
      "O.idOdontograma = P.idOdontograma INNER JOIN tlvOdontogramaEstado E ON P.idEstado = E.idEstado");
  if (odontogramas.isEmpty()) {
    // No chart (a history without its dental record): no row.
    q.Condicion(QStringLiteral("1 = 0"));
  } else {
    QStringList marcas;
    QVariantList valores;
    for (qint64 id : odontogramas) {
      marcas << QStringLiteral("?");
      valores << id;
    }
    q.Condicion(QStringLiteral("O.idOdontograma IN (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')'),
                valores);
  }
  q << QStringLiteral(" ORDER BY O.idOdontograma, P.idPieza, P.idSeccion");
}

bool RamaOdontograma::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& contexto = llamada.Contexto();
  // The same chart named twice prints once.
  QList<qint64> ids;
  for (qint64 id : contexto.Parametros.LeerListaEnteros(QString::fromLatin1(kOdontogramas)))
    if (!ids.contains(id)) ids << id;
  ConsultaListadoReporte q;
  Consulta(ids, q);
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder III picks it by its key.
const RegistroRamaReporte3 g_registro({RamaOdontograma::kOdontograma}, std::make_shared<RamaOdontograma>());
}  // namespace
