#include "FormatoRIF.h"

#include "ICajaTexto.h"
#include "IListaSeleccion.h"
#include "ServiciosCompania.h"
#include "ServiciosIdentidadFiscal.h"
#include "texto/TablaCadenas.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"

namespace {
constexpr int kCadenaExportador = 35440;
constexpr int kCadenaExento = 35441;

struct TablaYColumna {
  QString tabla;
  QString columna;
};

TablaYColumna nombres(TablaCodigoRIF t) {
  switch (t) {
    case TablaCodigoRIF::Clientes: return {QStringLiteral("Clientes"), QStringLiteral("idCliente")};
    case TablaCodigoRIF::Proveedores: return {QStringLiteral("Proveedores"), QStringLiteral("idProveedor")};
    case TablaCodigoRIF::Ninguna: break;
  }
  return {};
}

std::unique_ptr<IInfoFiscalCliente> identidadDeLaCompania() {
  QString pais;
  return FormatoRIF::InfoFiscalCliente(pais);
}
}  // namespace

std::unique_ptr<IInfoFiscalCliente> FormatoRIF::InfoFiscalCliente(QString& pais) {
  if (pais.isEmpty()) pais = Servicio<ServiciosCompania>()->DatosCompania().idPais;
  return Servicio<ServiciosIdentidadFiscal>()->Crear(pais.toLower());
}

void FormatoRIF::ValidarCampoRIF(ICajaTexto& txtRIF, bool& Cancel, IListaSeleccion* cmbPersoneriaCliente,
                                 IListaSeleccion* cmbTipoCliente) {
  const auto identidad = identidadDeLaCompania();
  if (!identidad) return;
  identidad->LlenarRif(txtRIF, txtRIF.Texto(), cmbTipoCliente, cmbPersoneriaCliente);
}

namespace {
QString soloDigitos(const QString& texto) {
  QString d;
  for (QChar c : texto)
    if (c.isDigit()) d.append(c);
  return d;
}
}  // namespace

bool FormatoRIF::AvisarSiSeCorto(ICajaTexto& txtRIF, const QString& tecleado) {
  const QString digitos = soloDigitos(tecleado);
  if (digitos.isEmpty()) return false;
  // Leading zeros the country adds keep the typed digits at the end.
  if (soloDigitos(txtRIF.Texto()).endsWith(digitos)) return false;
  const QString id = tecleado.trimmed().toUpper();
  txtRIF.PonerTexto(id);
  ServicioMensajes::MsgBox(QStringLiteral("Este RIF introducido ") + id +
                               QStringLiteral(" es inválido. Favor verifique los dígitos del RIF o ingrese un numero "
                                              "de C.I."),
                           vb::Exclamation, QStringLiteral("Error al validar RIF"));
  return true;
}

void FormatoRIF::MostrarRIF(clsDB* db, ICajaTexto& txtRIF, const QString& RIF, IListaSeleccion* cmbTipoCliente,
                            IListaSeleccion* cmbPersoneriaCliente, ICajaTexto* cmbCodigo, bool Agregando,
                            TablaCodigoRIF tabla) {
  const auto identidad = identidadDeLaCompania();
  if (!identidad) return;
  identidad->LlenarRif(txtRIF, RIF, cmbTipoCliente, cmbPersoneriaCliente);
  if (db && cmbCodigo && tabla != TablaCodigoRIF::Ninguna && identidad->EsValido())
    ProponerCodigoRIF(*db, *cmbCodigo, Agregando, tabla, identidad->ValorCodigo());
}

void FormatoRIF::ProponerCodigoRIF(clsDB& db, ICajaTexto& cmbCodigo, bool Agregando, TablaCodigoRIF tabla,
                                   const QString& id) {
  if (!Agregando || id.trimmed().isEmpty()) return;
  const TablaYColumna t = nombres(tabla);
  if (t.tabla.isEmpty()) return;
  // Table and column are this module's own names; only the id is outside
  // text, and it goes through the dialect's escaping.
  const QString sql = QStringLiteral("SELECT 1 FROM ") + t.tabla + QStringLiteral(" WHERE ") + t.columna +
                      QLatin1Char('=') + db.Sintaxis().Strg(id, true);
  // A failed query proposes nothing and tells nobody: the user is only
  // typing a code.
  clsRecordset rs;
  if (!db.AbrirRs(rs, sql, {.avisarError = false})) return;
  if (rs.Eof()) cmbCodigo.PonerTexto(id);
}

void FormatoRIF::LlenarComboTipoContribuyente(IListaSeleccion& cmbTipoCliente) {
  const auto identidad = identidadDeLaCompania();
  if (!identidad) return;
  cmbTipoCliente.Limpiar();
  cmbTipoCliente.Agregar(identidad->TituloNoContribuyente());
  cmbTipoCliente.Agregar(identidad->TituloContribuyente());
  cmbTipoCliente.Agregar(TablaCadenas::zelVuzazir().texto(kCadenaExportador));
  cmbTipoCliente.Agregar(TablaCadenas::zelVuzazir().texto(kCadenaExento));
  cmbTipoCliente.Seleccionar(0);
}

void FormatoRIF::LlenarComboPersoneria(IListaSeleccion& cmbPersoneriaCliente) {
  const auto identidad = identidadDeLaCompania();
  if (!identidad) return;
  cmbPersoneriaCliente.Limpiar();
  cmbPersoneriaCliente.Agregar(identidad->TituloPersonaNaturalAbreviado());
  cmbPersoneriaCliente.Agregar(identidad->TituloPersonaJuridicaAbreviado());
  cmbPersoneriaCliente.Seleccionar(0);
}

void FormatoRIF::LlenarRifGenerico(IInfoFiscalCliente& identidad, ICajaTexto& txtRIF, const QString& texto,
                                   IListaSeleccion* cmbTipoCliente, IListaSeleccion* cmbPersoneriaCliente) {
  // The contract's own recognise-and-fill is this routine; a country that
  // overrides LlenarRif still gets the plain one here.
  identidad.IInfoFiscalCliente::LlenarRif(txtRIF, texto, cmbTipoCliente, cmbPersoneriaCliente);
}

qint32 FormatoRIF::CodigoLista(const IListaSeleccion* lista) {
  if (!lista) return 0;
  const int p = lista->Seleccionado();
  return p < 0 ? 0 : p;
}
