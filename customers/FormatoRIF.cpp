/*
 * Connects tax-id boxes and their two type lists to the fiscal identity of the company's country.
 * The window methods obtain a new identity through identidadDeLaCompania and let it recognise,
 * fill or name things; without one they leave the controls alone. AvisarSiSeCorto compares the box
 * with what was typed, so the caller must keep that text before ValidarCampoRIF rewrites the box.
 * RIFParaGuardar applies the same digit test when a card is about to be saved.
 */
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

// Ninguna gives two empty names, which ProponerCodigoRIF takes as nothing to look up.
TablaYColumna nombres(TablaCodigoRIF t) {
  switch (t) {
    case TablaCodigoRIF::Clientes: return {QStringLiteral("Clientes"), QStringLiteral("idCliente")};
    case TablaCodigoRIF::Proveedores: return {QStringLiteral("Proveedores"), QStringLiteral("idProveedor")};
    case TablaCodigoRIF::Ninguna: break;
  }
  return {};
}

// The empty country makes the factory use the company's own.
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
  // LlenarRif takes the taxpayer-type list before the person-type one, the reverse of this
  // method's own parameters. Both have the same type, so the compiler would not notice a swap.
  identidad->LlenarRif(txtRIF, txtRIF.Texto(), cmbTipoCliente, cmbPersoneriaCliente);
}

namespace {
QString soloDigitos(const QString& texto) {
  QString d;
  for (QChar c : texto)
    if (c.isDigit()) d.append(c);
  return d;
}

// Whether the country's form of a typed id lost digits of it. Leading
// zeros the country adds keep the typed digits at the end.
bool pierdeDigitos(const QString& tecleado, const QString& forma) {
  // Typed "12-345" has the digits 12345. A form with 0012345 ends in them and loses nothing; one
  // with 1234 does not, and counts as a loss.
  const QString digitos = soloDigitos(tecleado);
  return !digitos.isEmpty() && !soloDigitos(forma).endsWith(digitos);
}
}  // namespace

bool FormatoRIF::AvisarSiSeCorto(ICajaTexto& txtRIF, const QString& tecleado) {
  if (!pierdeDigitos(tecleado, txtRIF.Texto())) return false;
  const QString id = tecleado.trimmed().toUpper();
  // The text goes back trimmed and in upper case, so it can differ in that from what was typed.
  txtRIF.PonerTexto(id);
  AvisarIdentificacionInvalida(id);
  return true;
}

std::optional<QString> FormatoRIF::RIFParaGuardar(const QString& texto, const QString& guardado) {
  const QString t = texto.trimmed();
  // The comparison is case-sensitive: the stored id retyped in another case goes through the
  // country's rules like a new one.
  if (t.isEmpty() || t == guardado.trimmed()) return t;
  const auto identidad = identidadDeLaCompania();
  if (!identidad) return t;
  const QString forma = identidad->FormaEnCaja(t);
  // No value means refusal, which the caller must tell apart from an empty string: that one is an
  // accepted, blank id.
  if (forma.isEmpty() || pierdeDigitos(t, forma)) return std::nullopt;
  return forma;
}

void FormatoRIF::AvisarIdentificacionInvalida(const QString& id) {
  const auto identidad = identidadDeLaCompania();
  const QString nombre = identidad && !identidad->NombreIdentificacionFiscal().isEmpty()
                             ? identidad->NombreIdentificacionFiscal()
                             : QStringLiteral("RIF");
  const QString cedula = identidad ? identidad->NombreCedula() : QString();
  // A person may give the personal id instead where the country has one.
  QString texto = QStringLiteral("Este ") + nombre + QStringLiteral(" introducido ") + id +
                  QStringLiteral(" es inválido. Favor verifique los dígitos del ") + nombre;
  if (!cedula.isEmpty()) texto += QStringLiteral(" o ingrese un numero de ") + cedula;
  // The text ends with a name supplied by the country, which may be an abbreviation with its own
  // period; a second one is not added.
  if (!texto.endsWith(QLatin1Char('.'))) texto += QLatin1Char('.');
  ServicioMensajes::MsgBox(texto, vb::Exclamation, QStringLiteral("Error al validar ") + nombre);
}

void FormatoRIF::MostrarRIF(clsDB* db, ICajaTexto& txtRIF, const QString& RIF, IListaSeleccion* cmbTipoCliente,
                            IListaSeleccion* cmbPersoneriaCliente, ICajaTexto* cmbCodigo, bool Agregando,
                            TablaCodigoRIF tabla) {
  const auto identidad = identidadDeLaCompania();
  if (!identidad) return;
  identidad->LlenarRif(txtRIF, RIF, cmbTipoCliente, cmbPersoneriaCliente);
  // The identity was created for this call, so EsValido and ValorCodigo can only speak of the id
  // given to LlenarRif just before. The fill must therefore come first.
  if (db && cmbCodigo && tabla != TablaCodigoRIF::Ninguna && identidad->EsValido())
    ProponerCodigoRIF(*db, *cmbCodigo, Agregando, tabla, identidad->ValorCodigo());
}

void FormatoRIF::ProponerCodigoRIF(clsDB& db, ICajaTexto& cmbCodigo, bool Agregando, TablaCodigoRIF tabla,
                                   const QString& id) {
  // The code of a record that already exists is left as it is.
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
  // The order is part of the stored data, because CodigoLista saves the position: 0 and 1 are the
  // country's titles, and 2 and 3 must stay the values of kExportador and kExento in
  // TipoClienteGuardado.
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
  // Here too the position is the stored code: 0 for a natural person, 1 for a legal one.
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
