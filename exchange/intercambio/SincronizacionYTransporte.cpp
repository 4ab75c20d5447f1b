#include "intercambio/SincronizacionYTransporte.h"


namespace {

struct ClaveColumna {
  const char* columna;
  qint32 tipo;
};

// At most five key columns; the unused ones hold no name.
struct TablaCatalogo {
  const char* tabla;
  ClaveColumna claves[5];
};

constexpr qint32 T = SincronizacionYTransporte::ClaveTexto;
constexpr qint32 N = SincronizacionYTransporte::ClaveNumero;

// In the order the catalogue is searched; names in lower case.
const TablaCatalogo kCatalogo[] = {
    {"barcodes", {{"idItem", T}, {"idUnidad", T}, {"Barcode", T}}},
    {"cantidadespatrones", {{"idPatron", T}}},
    {"depositos", {{"Inv", T}, {"idDeposito", T}}},
    {"colores", {{"idColor", T}}},
    {"usuarios", {{"idUsuario", T}}},
    {"unidades", {{"idUnidad", T}}},
    {"clasesdepartamentos", {{"idClaseDepartamento", T}}},
    {"departamentos", {{"idDepartamento", T}}},
    {"marcas", {{"idMarca", T}}},
    {"items", {{"idItem", T}}},
    {"itemsunidades", {{"idItem", T}, {"idUnidad", T}}},
    {"itemsunidadesinv", {{"Inv", T}, {"idItem", T}, {"idUnidad", T}}},
    {"itemsunidadesinvcapas", {{"Inv", T}, {"idItem", T}, {"idUnidad", T}, {"ItemCapaCodigo", T}}},
    {"itemcompuestodetalle", {{"idItem", T}, {"idRenglon", T}}},
    {"monedas", {{"idMoneda", T}}},
    {"pos03botones", {{"idCategoria", N}}},
    {"salidabotones", {{"idCategoria", N}}},
    {"cantidades", {{"Inv", T}, {"idItem", T}, {"idDeposito", T}, {"idUnidad", T}, {"ItemCapaCodigo", T}}},
    {"precios", {{"Inv", T}, {"idItem", T}, {"idLista", T}, {"idUnidad", T}, {"ItemCapaCodigo", T}}},
    {"listadeprecios", {{"idLista", T}}},
    {"pos03ocultos", {{"idCategoria", N}, {"Salida", N}, {"idAmbiente", T}}},
    {"grupos", {{"idGrupo", T}}},
    {"permisos", {{"idGrupo", T}, {"Permiso", N}, {"idModulo", T}, {"GrupoCliente", T}}},
    {"permisostemp", {{"idGrupo", T}, {"Permiso", N}, {"idModulo", T}, {"GrupoCliente", T}}},
    {"grupospermisos", {{"GrupoPunto", T}, {"GrupoOrigen", T}, {"GrupoDelegado", T}}},
    {"proveedores", {{"idProveedor", T}}},
};

}  // namespace

bool SincronizacionYTransporte::ClavesTabla(const QString& tabla, QStringList& columnas, QList<qint32>& tipos) {
  const QString buscada = tabla.toLower();
  for (const TablaCatalogo& t : kCatalogo) {
    if (buscada != QLatin1String(t.tabla)) continue;
    QStringList c;
    QList<qint32> k;
    for (const ClaveColumna& clave : t.claves) {
      if (!clave.columna) break;
      c << QString::fromLatin1(clave.columna);
      k << clave.tipo;
    }
    columnas = c;
    tipos = k;
    return true;
  }
  return false;
}
