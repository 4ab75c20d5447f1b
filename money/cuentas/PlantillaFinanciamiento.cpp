/*
 * Reads one price row, derives a base price from it, and proposes or restores a down payment and
 * an instalment count that can be written back to the same row. Preparar must succeed before
 * Guardar or Descartar will write, since it sets the key, the base and the flag they depend on.
 * The setters limit what they are given, Verificar judges the result, and both writers end in one
 * UPDATE that tells whether the row was still there.
 */
#include "cuentas/PlantillaFinanciamiento.h"

#include <QSqlError>

#include "RegistroServicios.h"
#include "ServiciosAlicuotas.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace {

// The largest count the column and the instalment plan take.
constexpr qint64 kMaximoCuotas = 1200;

// A blank lot is looked up and written as DEF; any other is passed on exactly as given, spaces
// included.
QString lote(const QString& capa) { return capa.trimmed().isEmpty() ? QStringLiteral("DEF") : capa; }

}  // namespace

PlantillaFinanciamiento::PlantillaFinanciamiento(clsDB& db, Permiso permiso) : db_(db), permiso_(std::move(permiso)) {
  // Calling an empty std::function throws, so a missing check is replaced here by the silent one
  // for the current user.
  if (!permiso_)
    permiso_ = [](qint32 p) {
      return Servicio<ServiciosSeguridad>()->VerificarPermiso(p, UsuarioActual::nombre(), QString(), false, false);
    };
}

bool PlantillaFinanciamiento::permitido() const {
  return permiso_(kPermisoEditarPrecio) || permiso_(kPermisoReducirPrecio);
}

bool PlantillaFinanciamiento::Preparar(const Clave& clave) {
  clave_ = clave;
  clave_.ItemCapaCodigo = lote(clave.ItemCapaCodigo);
  // Cleared before the query, so that a failed read leaves Guardar and Descartar refusing to write
  // instead of pairing the new key with the previous row's values.
  preparado_ = false;
  tienePlantilla_ = false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT P.Precio, P.TipoFinanciamiento, P.FinanciamientoCuotaInicial, "
                                       "P.FinanciamientoValorAuxiliar1, I.Exento, I.ClaseI FROM Precios P "
                                       "INNER JOIN Items I ON P.idItem = I.idItem WHERE P.idItem = ? AND "
                                       "P.idLista = ? AND P.idUnidad = ? AND P.Inv = ? AND P.ItemCapaCodigo = ?"),
                        {clave_.idItem, clave_.idLista, clave_.idUnidad, clave_.Inv, clave_.ItemCapaCodigo},
                        {.avisarError = false}) ||
      rs.Eof())
    return false;
  exento_ = rs.Logico(QStringLiteral("Exento"));
  const Monto precio = rs.MontoCampo(QStringLiteral("Precio"));
  Monto base = precio;
  if (!exento_) {
    const TasaImpuesto tasa =
        Servicio<ServiciosAlicuotas>()->AlicuotaActualSegunClase(rs.Entero(QStringLiteral("ClaseI")), db_);
    // When the tax cannot be applied the base becomes 0, and the check below then refuses the row
    // rather than financing a price without its tax.
    base = tasa.conImpuesto(precio).value_or(Monto());
  }
  // The base goes first: it resets the down payment and the count, and the stored down payment
  // restored further down is limited against it.
  FijarPrecioBase(base);
  if (base_ <= Monto()) return false;
  preparado_ = true;
  // Only type 1 counts as a template; with any other value the proposal of half the base and one
  // instalment stays.
  tienePlantilla_ = rs.Entero(QStringLiteral("TipoFinanciamiento")) == 1;
  if (tienePlantilla_) {
    // The stored values go through the same rules as typed ones.
    FijarCuotaInicial(rs.MontoCampo(QStringLiteral("FinanciamientoCuotaInicial")));
    FijarCuotas(rs.MontoCampo(QStringLiteral("FinanciamientoValorAuxiliar1")).aEntero64());
  }
  return true;
}

void PlantillaFinanciamiento::FijarPrecioBase(const Monto& precio) {
  base_ = precio;
  inicial_ = precio.dividir(2).value_or(Monto());
  cuotas_ = 1;
}

// With a base of 100, 130 becomes 100 and 40 stays 40. Zero or a negative amount is kept as it is,
// for Verificar to refuse.
void PlantillaFinanciamiento::FijarCuotaInicial(const Monto& monto) { inicial_ = monto > base_ ? base_ : monto; }

void PlantillaFinanciamiento::FijarCuotas(qint64 cuotas) {
  // Limited while still 64 bits wide, so the narrowing cast only sees 1 to 1200: 0 becomes 1 and
  // 5000 becomes 1200.
  cuotas_ = static_cast<qint32>(cuotas < 1 ? 1 : cuotas > kMaximoCuotas ? kMaximoCuotas : cuotas);
}

std::optional<Monto> PlantillaFinanciamiento::Porcentaje() const {
  if (base_.esCero()) return std::nullopt;
  const std::optional<Monto> p = inicial_.dividir(base_);
  if (!p || *p <= Monto()) return std::nullopt;
  return p;
}

// A base of 100 with 40 down and 3 instalments gives 20 each. When the down payment equals the
// base nothing remains, so there is no amount.
std::optional<Monto> PlantillaFinanciamiento::MontoCuota() const {
  const std::optional<Monto> m = (base_ - inicial_).dividir(cuotas_);
  if (!m || *m <= Monto()) return std::nullopt;
  return m;
}

QString PlantillaFinanciamiento::Verificar() const {
  if (cuotas_ < 1) return MensajeAlMenosUnaCuota();
  if (inicial_ <= Monto() || inicial_ > base_) return MensajeCuotaInicial();
  return {};
}

PlantillaFinanciamiento::Resultado PlantillaFinanciamiento::actualizar(const QString& set, QVariantList valores,
                                                                      QString& error) {
  error.clear();
  // The placeholders are positional and the WHERE comes last, so the key values must follow those
  // of the SET.
  valores << clave_.idItem << clave_.idLista << clave_.idUnidad << clave_.Inv << clave_.ItemCapaCodigo;
  qint32 filas = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Precios SET ") + set +
                                QStringLiteral(" WHERE idItem = ? AND idLista = ? AND idUnidad = ? AND Inv = ? AND "
                                               "ItemCapaCodigo = ?"),
                            &filas, valores, {.avisarError = false})) {
    error = db_.UltimoError().text();
    return Resultado::Error;
  }
  // Another station deleted the price meanwhile: nothing was stored.
  return filas == 1 ? Resultado::Hecho : Resultado::NoEncontrado;
}

PlantillaFinanciamiento::Resultado PlantillaFinanciamiento::Guardar(QString& error) {
  if (!permitido()) {
    error = MensajeSinPermiso();
    return Resultado::SinPermiso;
  }
  error = Verificar();
  if (!preparado_ || !error.isEmpty()) return Resultado::Invalido;
  return actualizar(QStringLiteral("TipoFinanciamiento = 1, FinanciamientoCuotaInicial = ?, "
                                   "FinanciamientoValorAuxiliar1 = ?"),
                    {QVariant::fromValue(inicial_), cuotas_}, error);
}

PlantillaFinanciamiento::Resultado PlantillaFinanciamiento::Descartar(QString& error) {
  if (!permitido()) {
    error = MensajeSinPermiso();
    return Resultado::SinPermiso;
  }
  // Discarding does not run Verificar: it needs only the right and a row that Preparar has read.
  if (!preparado_) {
    error.clear();
    return Resultado::Invalido;
  }
  return actualizar(QStringLiteral("TipoFinanciamiento = 0"), {}, error);
}
