/*
 * Reads, checks, stores and deletes rows of ListaDePrecios, and converts a virtual list's amounts
 * between their stored and on-screen forms. A DatosListaPrecios is meant to pass through
 * Normalizar before Guardar, which repeats just its rounding rule. Each write opens its own
 * transaction, and from then on every failure leaves through fallar, which keeps the reason in
 * explicacion_ and error_ and rolls back. Those fields describe the latest write, so they must be
 * read before the next one starts. After the commit of a save or of a list's deletion,
 * ListasVigentes is told that the lists changed.
 */
#include "precios/AlmacenListasPrecios.h"

#include "cambios/TraqueoCambios.h"
#include "clsDB.h"
#include "precios/ListasVigentes.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "fichas/TextosFichas.h"
#include "RestriccionesSQL.h"
#include "ServiciosAlicuotas.h"
#include "ServiciosSeguridad.h"

namespace {
const QString kTabla = QStringLiteral("ListaDePrecios");
// Explanation codes that the writes hand to fallar; CodigoExplicacion() returns the one for the
// operation that failed.
constexpr qint32 kErrorEliminar = 15001;
constexpr qint32 kErrorAgregar = 15002;
constexpr qint32 kErrorActualizar = 15003;

// Column names by index in DatosListaPrecios::Dias, Sunday at 0. Leer and Guardar both walk this
// table, so its order must agree with whatever else reads Dias: changing it would move the checked
// days.
const char* const kDias[7] = {"DiaSemanaDomingo", "DiaSemanaLunes",   "DiaSemanaMartes", "DiaSemanaMiercoles",
                              "DiaSemanaJueves",  "DiaSemanaViernes", "DiaSemanaSabado"};

// Reads a whole number and accepts it just within desde..hasta, both ends included. Null, text
// that is not a number and values outside the range give predeterminado. With a range of 0 to 2, a
// stored 2 is kept and a stored 5 gives the default.
qint32 enRango(const clsRecordset& rs, const char* campo, qint32 desde, qint32 hasta, qint32 predeterminado) {
  const QString c = QString::fromLatin1(campo);
  if (rs.EsNulo(c)) return predeterminado;
  bool ok = false;
  const qint32 v = rs.Valor(c).toInt(&ok);
  return ok && v >= desde && v <= hasta ? v : predeterminado;
}

// Whether the query finds a row; ok false when it could not run. No
// message: a save or delete in progress shows its errors after rolling back.
bool hayFilas(clsDB& db, const QString& sql, bool* ok) {
  // A false answer has two meanings, no row or a failed query. Each call overwrites ok, so the
  // caller must test it before making another query.
  clsRecordset rs;
  *ok = db.AbrirRs(rs, sql, {.avisarError = false});
  return *ok && !rs.Eof();
}
}  // namespace

// Eliminar compares against this code ignoring case, so "def" is refused as well.
const QString AlmacenListasPrecios::kPredeterminada = QStringLiteral("DEF");

QString AlmacenListasPrecios::ConsultaCodigos() const {
  return QStringLiteral("SELECT idLista FROM ListaDePrecios ORDER BY idLista");
}

LecturaFicha AlmacenListasPrecios::Leer(const QString& codigo, bool agregar, DatosListaPrecios& d) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // A new list needs no row, but the one-row query still proves that the table can be read. Eof is
  // not tested in that case: an empty table is a valid start for the first list.
  const QString sql = agregar ? s.LimitarRegistrosSQL(1, QStringLiteral("SELECT * FROM ListaDePrecios"))
                              : QStringLiteral("SELECT * FROM ListaDePrecios WHERE idLista = ") + s.Strg(codigo, false);
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql, {.avisarError = false})) return LecturaFicha::Error;
  if (agregar) return LecturaFicha::Leido;
  // Up to here d is untouched, so Error and NoExiste leave the caller's values as they were.
  if (rs.Eof()) return LecturaFicha::NoExiste;
  d.idLista = rs.Texto(QStringLiteral("idLista"));
  d.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  d.NombreCorto = rs.Texto(QStringLiteral("NombreCorto"));
  // Two flags encode three kinds, and Virtual is tested first: a row with both flags set reads as
  // virtual, and one with neither reads as physical.
  d.TipoLista = rs.Logico(QStringLiteral("Virtual"))      ? DatosListaPrecios::Virtual
                : rs.Logico(QStringLiteral("Automatico")) ? DatosListaPrecios::Automatica
                                                          : DatosListaPrecios::Fisica;
  d.vBasadoEn = rs.Texto(QStringLiteral("vBasadoEn"));
  // The default passed is the value d already holds, so the caller's initial values decide what an
  // unusable column becomes.
  d.NivelComercializacion = enRango(rs, "NivelComercializacion", 0, 2, d.NivelComercializacion);
  d.MostrarEnHablador = enRango(rs, "MostrarEnHablador", 0, 10, d.MostrarEnHablador);
  d.PrecisionDec = rs.Entero(QStringLiteral("PrecisionDec")) == 2 ? 2 : 4;
  d.Autorizacion = rs.Logico(QStringLiteral("Autorizacion"));
  d.VWEBListaBase = rs.Logico(QStringLiteral("VWEBListaBase"));
  d.ModoCalculo = enRango(rs, "ModoCalculo", 0, 1, d.ModoCalculo);
  d.CalcularHuerfano = rs.Logico(QStringLiteral("CalcularHuerfano"));
  for (int i = 0; i < 7; ++i) d.Dias[i] = rs.Logico(QString::fromLatin1(kDias[i]));
  // A Null or unreadable date keeps the one already in d instead of replacing it with an invalid
  // date.
  const QDateTime desde = rs.FechaHora(QStringLiteral("FechaDesde"));
  const QDateTime hasta = rs.FechaHora(QStringLiteral("FechaHasta"));
  if (desde.isValid()) d.FechaDesde = desde.date();
  if (hasta.isValid()) d.FechaHasta = hasta.date();
  d.vTipo = enRango(rs, "vTipo", 0, 1, d.vTipo);
  d.vFactor = rs.MontoCampo(QStringLiteral("vFactor"));
  d.valorCero = rs.MontoCampo(QStringLiteral("valorCero"));
  d.ComoDescuento = rs.Logico(QStringLiteral("ComoDescuento"));
  // The first flag set wins, in the order always, by date, by weekday; a row with none is not
  // valid. Guardar sets at most one of the three, so the order matters just for rows written with
  // several.
  d.VigenciaLista = rs.Logico(QStringLiteral("VigenteSiempre"))        ? DatosListaPrecios::Siempre
                    : rs.Logico(QStringLiteral("VigentePorFecha"))     ? DatosListaPrecios::PorFecha
                    : rs.Logico(QStringLiteral("VigentePorDiaSemana")) ? DatosListaPrecios::PorDiaSemana
                                                                       : DatosListaPrecios::NoVigente;
  d.Redondear = rs.Logico(QStringLiteral("Redondear"));
  d.RedondearA = rs.MontoCampo(QStringLiteral("RedondearA"));
  d.SugerirDescuento = rs.MontoCampo(QStringLiteral("SugerirDescuento"));
  d.PorcentajeUtilidad = rs.MontoCampo(QStringLiteral("PorcentajeUtilidad"));
  return LecturaFicha::Leido;
}

void AlmacenListasPrecios::Normalizar(DatosListaPrecios& d) {
  // Swapped only when both dates are valid, so a range with one end missing is left alone. From 31
  // March to 1 March becomes 1 March to 31 March.
  if (d.FechaDesde.isValid() && d.FechaHasta.isValid() && d.FechaDesde > d.FechaHasta)
    std::swap(d.FechaDesde, d.FechaHasta);
  if (d.RedondearA.esCero()) d.Redondear = false;
  if (d.VigenciaLista == DatosListaPrecios::PorDiaSemana &&
      std::none_of(d.Dias.begin(), d.Dias.end(), [](bool b) { return b; }))
    d.VigenciaLista = DatosListaPrecios::NoVigente;
}

// Together the two queries keep virtual lists one level deep: a virtual list rests on a list that
// is not virtual, and nothing virtual rests on it. If C is virtual and based on B, making B
// virtual over a physical A gives kNoEsBase alone. The failed conditions are collected rather than
// stopping at the first, so the user sees them all at once.
std::optional<QList<qint32>> AlmacenListasPrecios::CondicionesVirtual(const DatosListaPrecios& d) {
  QList<qint32> r;
  if (d.TipoLista != DatosListaPrecios::Virtual) return r;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString codigo = d.idLista.trimmed();
  const QString base = d.vBasadoEn.trimmed();
  // Codes are kept in upper case; the base is compared as it stands.
  if (base.isEmpty() || base == codigo) r << kBaseDistinta;
  bool ok = true;
  if (!base.isEmpty() &&
      hayFilas(db_, QStringLiteral("SELECT idLista FROM ListaDePrecios WHERE idLista = ") + s.Strg(base, false) +
                              QStringLiteral(" AND Virtual = ") + s.sTrue(),
                          &ok))
    r << kBaseNoVirtual;
  // hayFilas also answers false when the read fails, so without this test a broken query would
  // pass as a met condition. It must come before the next call, which overwrites ok.
  if (!ok) return std::nullopt;
  // The list's own row is left out because a list based on itself is already reported as
  // kBaseDistinta. A new list's code is checked too, since rows may already name it as their base.
  if (hayFilas(db_, QStringLiteral("SELECT idLista FROM ListaDePrecios WHERE idLista <> ") +
                              s.Strg(codigo, false) + QStringLiteral(" AND vBasadoEn = ") + s.Strg(codigo, false) +
                              QStringLiteral(" AND Virtual = ") + s.sTrue(),
                          &ok))
    r << kNoEsBase;
  if (!ok) return std::nullopt;
  return r;
}

QString AlmacenListasPrecios::MensajeCondiciones(const QList<qint32>& condiciones) {
  // This line break and the one before each condition leave a blank line under the heading.
  QString texto = TextosFichas::texto(kCondicionesVirtual) + QStringLiteral("\n");
  for (qint32 c : condiciones) texto += QStringLiteral("\n") + TextosFichas::texto(c);
  return texto;
}

// Common exit of a failed write. With texto the refusal is the program's own; without it the
// reason comes from the connection's last error. It answers false so that callers can return its
// result directly.
bool AlmacenListasPrecios::fallar(qint32 explicacion, const QString& texto) {
  explicacion_ = explicacion;
  if (!texto.isEmpty()) {
    error_ = texto;
  } else {
    // The error is read before the rollback, which runs on the same connection and could replace
    // it. A recognised constraint gives a readable text; otherwise the driver's own text is used.
    const QSqlError e = db_.UltimoError();
    error_ = RestriccionesSQL::Texto(RestriccionesSQL::Clasificar(e, db_.Sintaxis().SintaxisSQL() == esSQL_MySQL));
    if (error_.isEmpty()) error_ = e.text();
  }
  // The level is tested because this is also reached when vBeginTrans itself failed and there may
  // be nothing to undo.
  if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
  return false;
}

bool AlmacenListasPrecios::registrarEvento(const QString& corto, const QString& descripcion, const QString& codigo) {
  // Written through this connection, so the event stands or falls with the
  // deletion it tells of.
  return Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEvento, corto, descripcion, 0, codigo, 0, &db_);
}

bool AlmacenListasPrecios::Guardar(const DatosListaPrecios& d, bool nuevo) {
  // Cleared first so that Error() and CondicionesFallidas() cannot describe an earlier call.
  error_.clear();
  explicacion_ = 0;
  condiciones_.clear();
  const QString c = d.idLista.trimmed();
  const qint32 explicacion = nuevo ? kErrorAgregar : kErrorActualizar;
  // A blank code or description is refused before the transaction starts, with Error() empty and
  // the explanation code 0. The caller gets no text to show for this case.
  if (c.isEmpty() || d.Descripcion.trimmed().isEmpty()) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  using CV = clsSQLSyntaxEngine::ColumnaValor;
  auto logico = [&](bool b) { return s.Logico(b); };
  // The engine receives the amount as a whole count of ten-thousandths, so 1.5 goes as 15000.
  auto monto = [&](const Monto& m) { return s.CampoMonedaMoneda(m.diezmilesimas()); };
  auto fecha = [&](const QDate& f) { return s.Fecha(QDateTime(f, QTime(0, 0))); };
  const bool virtual_ = d.TipoLista == DatosListaPrecios::Virtual;
  QList<CV> valores{
      {QStringLiteral("Descripcion"), s.Strg(d.Descripcion.trimmed(), false)},
      {QStringLiteral("NombreCorto"), s.Strg(d.NombreCorto.trimmed())},
      {QStringLiteral("PorcentajeUtilidad"), monto(d.PorcentajeUtilidad)},
      {QStringLiteral("IncluirImpuesto"), s.sFalse()},
      {QStringLiteral("Redondear"), logico(d.Redondear && !d.RedondearA.esCero())},
      {QStringLiteral("RedondearA"), monto(d.RedondearA)},
      {QStringLiteral("VigenteSiempre"), logico(d.VigenciaLista == DatosListaPrecios::Siempre)},
      {QStringLiteral("VigentePorFecha"), logico(d.VigenciaLista == DatosListaPrecios::PorFecha)},
      {QStringLiteral("FechaDesde"), fecha(d.FechaDesde)},
      {QStringLiteral("FechaHasta"), fecha(d.FechaHasta)},
      {QStringLiteral("VigentePorDiaSemana"), logico(d.VigenciaLista == DatosListaPrecios::PorDiaSemana)},
  };
  for (int i = 0; i < 7; ++i) valores << CV{QString::fromLatin1(kDias[i]), logico(d.Dias[i])};
  // The base is stored as NULL unless the list is virtual, whatever d holds. A list that stops
  // being virtual thus drops its base and no longer counts in ListasBasadasEn, which does not look
  // at the Virtual flag.
  valores << CV{QStringLiteral("SugerirDescuento"), monto(d.SugerirDescuento)}
          << CV{QStringLiteral("Autorizacion"), logico(d.Autorizacion)}
          << CV{QStringLiteral("PrecisionDec"), QString::number(d.PrecisionDec == 2 ? 2 : 4)}
          << CV{QStringLiteral("Virtual"), logico(virtual_)}
          << CV{QStringLiteral("Automatico"), logico(d.TipoLista == DatosListaPrecios::Automatica)}
          << CV{QStringLiteral("MostrarEnHablador"), QString::number(d.MostrarEnHablador)}
          << CV{QStringLiteral("vTipo"), QString::number(d.vTipo)}
          << CV{QStringLiteral("vFactor"), monto(d.vFactor)}
          << CV{QStringLiteral("vBasadoEn"), virtual_ ? s.Strg(d.vBasadoEn.trimmed()) : QStringLiteral("NULL")}
          << CV{QStringLiteral("valorCero"), monto(d.valorCero)}
          << CV{QStringLiteral("ComoDescuento"), logico(d.ComoDescuento)}
          << CV{QStringLiteral("ModoCalculo"), QString::number(d.ModoCalculo)}
          << CV{QStringLiteral("CalcularHuerfano"), logico(d.CalcularHuerfano)}
          << CV{QStringLiteral("NivelComercializacion"), QString::number(d.NivelComercializacion)}
          << CV{QStringLiteral("VWEBListaBase"), logico(d.VWEBListaBase)};
  const CV clave{QStringLiteral("idLista"), s.Strg(c, false)};
  QString sql;
  // The key and Orden are written just on insert. An update uses the key to find the row and
  // leaves the stored Orden alone.
  if (nuevo) {
    valores.prepend(clave);
    valores << CV{QStringLiteral("Orden"), QStringLiteral("1")};
    sql = s.SentenciaInsertar(kTabla, valores);
  } else {
    sql = s.SentenciaActualizar(kTabla, valores, {clave});
  }

  if (!db_.vBeginTrans()) return fallar(explicacion);
  // Checked where it is stored, so that no other station makes this list's
  // base virtual, or rests a virtual list on this one, in between.
  const std::optional<QList<qint32>> condiciones = CondicionesVirtual(d);
  if (!condiciones) return fallar(explicacion);
  if (!condiciones->isEmpty()) {
    condiciones_ = *condiciones;
    return fallar(explicacion, MensajeCondiciones(condiciones_));
  }
  qint32 filas = 0;
  // The count must be exactly 1: an update of a list that another station has deleted changes 0
  // rows and would otherwise pass as a save.
  if (!db_.EjecutarSQL(sql, &filas, {.avisarError = false})) return fallar(explicacion);
  if (filas != 1) return fallar(explicacion, TextosFichas::texto(TextosFichas::kNoSeEncontroRegistro) + c);
  // One list is the web points' default: marking this one unmarks the rest
  // in the same transaction, so there is never none or two.
  if (d.VWEBListaBase &&
      !db_.EjecutarSQL(QStringLiteral("UPDATE ListaDePrecios SET VWEBListaBase = ") + s.sFalse() +
                           QStringLiteral(" WHERE VWEBListaBase = ") + s.sTrue() + QStringLiteral(" AND idLista <> ") +
                           s.Strg(c, false),
                       nullptr, {.avisarError = false}))
    return fallar(explicacion);
  // The tracking row belongs to the same transaction, so a change is not stored without its track,
  // nor tracked when it is undone.
  if (!TraqueoCambios::RegistrarCambioRegistro(db_, kTabla, nuevo, c)) return fallar(explicacion);
  if (!db_.vCommitTrans(false)) return fallar(explicacion);
  // Told after the commit, so that whoever reloads the lists finds the new data and a rolled-back
  // save announces nothing.
  ListasVigentes::AvisarCambioListas();
  return true;
}

// An empty list means that nothing rests on codigo, while no value means that the question could
// not be answered; Eliminar must refuse in the second case too. The list itself is left out, so
// one that names itself as base can still be deleted.
std::optional<QStringList> AlmacenListasPrecios::ListasBasadasEn(const QString& codigo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRs(rs,
                   QStringLiteral("SELECT idLista FROM ListaDePrecios WHERE vBasadoEn = ") + s.Strg(codigo, false) +
                       QStringLiteral(" AND idLista <> ") + s.Strg(codigo, false) + QStringLiteral(" ORDER BY idLista"),
                   {.avisarError = false}))
    return std::nullopt;
  QStringList r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idLista"));
  return r;
}

bool AlmacenListasPrecios::Eliminar(const QString& codigo) {
  error_.clear();
  explicacion_ = 0;
  condiciones_.clear();
  const QString c = codigo.trimmed();
  // These refusals come before the transaction and leave Error() empty and the explanation code 0.
  if (c.isEmpty() || c.compare(kPredeterminada, Qt::CaseInsensitive) == 0) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString lista = s.Strg(c, false);
  if (!db_.vBeginTrans()) return fallar(kErrorEliminar);
  // Asked inside the transaction that deletes, next to the statements that depend on the answer.
  const std::optional<QStringList> basadas = ListasBasadasEn(c);
  if (!basadas) return fallar(kErrorEliminar);
  // A virtual list without its base would price nothing.
  if (!basadas->isEmpty())
    return fallar(kErrorEliminar, QStringLiteral("Esta lista es la base de las listas virtuales: ") +
                                      basadas->join(QStringLiteral(", ")));
  // The rows that name the list go first and the list last. The number of prices deleted is kept
  // for the event's text, and 0 is a valid count.
  qint32 precios = 0;
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM Precios WHERE idLista = ") + lista, &precios,
                       {.avisarError = false}))
    return fallar(kErrorEliminar);
  // This table may not exist in the database, and a DELETE on it would then fail and undo the
  // whole deletion.
  if (db_.ExisteTabla(QStringLiteral("TablaComisiones_Precios")) &&
      !db_.EjecutarSQL(QStringLiteral("DELETE FROM TablaComisiones_Precios WHERE idLista = ") + lista, nullptr,
                       {.avisarError = false}))
    return fallar(kErrorEliminar);
  qint32 filas = 0;
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM ListaDePrecios WHERE idLista = ") + lista, &filas,
                       {.avisarError = false}))
    return fallar(kErrorEliminar);
  // With no such list, the prices and commission rows already deleted under its code come back
  // with the rollback.
  if (filas != 1) return fallar(kErrorEliminar, TextosFichas::texto(TextosFichas::kNoSeEncontroRegistro) + c);
  if (!registrarEvento(kEventoLista,
                       QStringLiteral("Lista de precios eliminada: ") + c + QStringLiteral(" (precios: ") +
                           QString::number(precios) + QStringLiteral(")"),
                       c))
    return fallar(kErrorEliminar, QStringLiteral("No se pudo registrar el evento"));
  if (!db_.vCommitTrans(false)) return fallar(kErrorEliminar);
  ListasVigentes::AvisarCambioListas();
  return true;
}

bool AlmacenListasPrecios::EliminarPreciosFisicos(const QString& codigo, const QString& inventario, qint32* filas) {
  error_.clear();
  explicacion_ = 0;
  // Zeroed at the start and filled after the commit, so a caller never sees the count of a
  // deletion that was undone.
  if (filas) *filas = 0;
  const QString c = codigo.trimmed();
  if (c.isEmpty() || inventario.trimmed().isEmpty()) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  if (!db_.vBeginTrans()) return fallar(kErrorEliminar);
  qint32 n = 0;
  if (!db_.EjecutarSQL(QStringLiteral("DELETE FROM Precios WHERE idLista = ") + s.Strg(c, false) +
                           QStringLiteral(" AND Inv = ") + s.Strg(inventario, false),
                       &n, {.avisarError = false}))
    return fallar(kErrorEliminar);
  // Logged even when no price matched, with (0) in the text. If the event cannot be written, the
  // deleted prices are restored.
  if (!registrarEvento(kEventoPrecios,
                       QStringLiteral("Precios físicos eliminados: lista ") + c + QStringLiteral(", inventario ") +
                           inventario + QStringLiteral(" (") + QString::number(n) + QStringLiteral(")"),
                       c))
    return fallar(kErrorEliminar, QStringLiteral("No se pudo registrar el evento"));
  if (!db_.vCommitTrans(false)) return fallar(kErrorEliminar);
  if (filas) *filas = n;
  return true;
}

Monto AlmacenListasPrecios::AlicuotaListas() { return Servicio<ServiciosAlicuotas>()->AlicuotaActualSegunClase(0, db_).aMonto(); }

// 15 typed as a percentage is the fraction 0.15; APorcentaje turns 0.15 back into 15.
std::optional<Monto> AlmacenListasPrecios::DesdePorcentaje(const Monto& porcentaje) { return porcentaje.dividir(100); }
std::optional<Monto> AlmacenListasPrecios::APorcentaje(const Monto& fraccion) { return fraccion.multiplicar(100); }

// With a rate of 0.16 the factor is 1.16, so 100 becomes 116. The rate must be a fraction: 16
// would multiply by 17.
std::optional<Monto> AlmacenListasPrecios::ConImpuesto(const Monto& neto, const Monto& alicuota) {
  const std::optional<Monto> factor = alicuota.sumar(Monto(1));
  return factor ? neto.multiplicar(*factor) : std::nullopt;
}

std::optional<Monto> AlmacenListasPrecios::SinImpuesto(const Monto& bruto, const Monto& alicuota) {
  const std::optional<Monto> factor = alicuota.sumar(Monto(1));
  // A rate of -1 gives a factor of 0, which cannot divide. Otherwise 116 at 0.16 gives back 100.
  if (!factor || factor->esCero()) return std::nullopt;
  return bruto.dividir(*factor);
}

// vTipo 1 is a percentage and does not involve the tax: 0.25 shows as 25. Any other value is an
// amount, so 10 at a rate of 0.16 shows as 11.6.
std::optional<Monto> AlmacenListasPrecios::FactorEnPantalla(const Monto& vFactor, qint32 vTipo, const Monto& alicuota) {
  return vTipo == 1 ? APorcentaje(vFactor) : ConImpuesto(vFactor, alicuota);
}

// Inverse of FactorEnPantalla. It needs the same vTipo and rate that were used to show the factor,
// or an untouched value would come back changed.
std::optional<Monto> AlmacenListasPrecios::FactorDesdePantalla(const Monto& tecleado, qint32 vTipo,
                                                               const Monto& alicuota) {
  return vTipo == 1 ? DesdePorcentaje(tecleado) : SinImpuesto(tecleado, alicuota);
}
