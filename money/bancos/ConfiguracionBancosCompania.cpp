/*
 * Sets up a bank account for the session's company in one transaction: the bank if it is new, the
 * account, and a card terminal for each option chosen, all crediting that account. Guardar has
 * validar produce a cleaned copy of the request, and escribir works from that copy alone. Codes
 * are claimed by inserting when absent and moving to the next numbered variant when taken, so an
 * existing row is not overwritten. When the transaction fails, the message and the field at fault
 * are kept and the codes of the attempt are dropped.
 */
#include "bancos/ConfiguracionBancosCompania.h"

#include <QVariant>

#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "entorno/RegionalVelmora.h"

namespace {

QString bancoPredeterminado() { return QStringLiteral("DEF"); }

// The codes tried for a row: the code, then the code, a blank and 1 to 10.
QString intento(const QString& codigo, int k) {
  return k == 0 ? codigo : codigo + QLatin1Char(' ') + QString::number(k);
}

// Names the first and the last code tried, for the message shown when the whole range is taken.
QString textoIntentos(const QString& codigo) {
  return QStringLiteral("«") + codigo + QStringLiteral("» y «") +
         intento(codigo, ConfiguracionBancosCompania::kIntentosCodigo - 1) + QStringLiteral("»");
}

// An empty text passes. validar relies on that to accept an account left blank, and CodigoCuenta
// tests for it separately.
bool soloDigitos(const QString& t) {
  for (QChar c : t)
    if (c < u'0' || c > u'9') return false;
  return true;
}

}  // namespace

const std::array<ConfiguracionBancosCompania::Opcion, ConfiguracionBancosCompania::kOpciones>&
ConfiguracionBancosCompania::Opciones() {
  // The position in this table is also the index into the request's Seleccionado and Comision, so
  // reordering the rows would give a terminal another option's rate. An empty card is stored as
  // NULL.
  static const std::array<Opcion, kOpciones> o = {{
      {QStringLiteral("Tarjetas de Débito (General)"), QStringLiteral("TDEBITO"), QStringLiteral("DEBITO"), QString(),
       false},
      {QStringLiteral("Tarjetas de Débito (de otros bancos)"), QStringLiteral("TDEBITO"), QStringLiteral("DEBITO"),
       QString(), true},
      {QStringLiteral("Tarjetas de Crédito (General)"), QStringLiteral("TCREDITO"), QStringLiteral("TDC"),
       QStringLiteral("DEF"), false},
      {QStringLiteral("Tarjetas de Crédito (de otros Bancos)"), QStringLiteral("TCREDITO"), QStringLiteral("TDC"),
       QStringLiteral("DEF"), true},
  }};
  return o;
}

ConfiguracionBancosCompania::ConfiguracionBancosCompania(clsDB& db, SesionCaja sesion)
    : db_(db), sesion_(std::move(sesion)) {}

// A failed read gives an empty list, which the caller cannot tell from having no banks.
QStringList ConfiguracionBancosCompania::Bancos() {
  QStringList r;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idBanco FROM Bancos WHERE idBanco <> ? ORDER BY idBanco"),
                        {bancoPredeterminado()}, {.avisarError = false}))
    return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idBanco"));
  return r;
}

QString ConfiguracionBancosCompania::NormalizarCodigo(const QString& codigo, int longitud) {
  QString c = codigo;
  ReglasCampos::AcomodarCodigo_STD_String(c, longitud);
  return c;
}

QString ConfiguracionBancosCompania::CodigoBancoDesdeNombre(const QString& nombre) {
  const QString n = nombre.trimmed().toUpper();
  if (n.isEmpty()) return {};
  QString codigo;
  // Each word gives its first three characters, and points and commas go afterwards: "Uno Cuatro,
  // S.A." yields UNO, CUA and S.A, then "UNOCUASA" before normalizing. Double blanks produce empty
  // pieces that add nothing.
  for (const QString& pieza : n.split(QLatin1Char(' '))) codigo += pieza.left(3);
  codigo.remove(QLatin1Char('.'));
  codigo.remove(QLatin1Char(','));
  return NormalizarCodigo(codigo, kLongitudCodigoBanco);
}

// For bank "ABC", the digits "7" give "ABC 0007" and "0012" gives "ABC 0012". Blank digits, or a
// text with anything but digits, give the bank's code alone.
QString ConfiguracionBancosCompania::CodigoCuenta(const QString& idBanco, const QString& digitos) {
  const QString d = digitos.trimmed();
  if (d.isEmpty() || !soloDigitos(d)) return idBanco.trimmed();
  // The number's value: leading zeros typed count for nothing, then four.
  QString valor = d;
  while (valor.size() > 1 && valor.front() == u'0') valor.remove(0, 1);
  // rightJustified pads but does not cut, so a value of more than four digits would stay whole;
  // validar refuses those before saving.
  return (idBanco + QLatin1Char(' ') + valor.rightJustified(kDigitosCuenta, u'0')).trimmed();
}

bool ConfiguracionBancosCompania::HayOpcionOtroBanco(const std::array<bool, kOpciones>& seleccionado) {
  for (int i = 0; i < kOpciones; ++i)
    if (seleccionado[i] && Opciones()[i].OtroBanco) return true;
  return false;
}

// The same-bank suffix is added as soon as any other-bank option is chosen, even one for the other
// kind of card, so that the names tell the terminals apart. At most five characters of the bank's
// code are used: "ABCDEFG" contributes "ABCDE".
QString ConfiguracionBancosCompania::NombrePunto(const QString& idBanco, int opcion, bool hayOtroBanco) {
  const Opcion& o = Opciones().at(opcion);
  QString nombre = idBanco.left(5) + QLatin1Char(' ') + o.Etiqueta;
  if (o.OtroBanco)
    nombre += QStringLiteral(" OTRO BANCO");
  else if (hayOtroBanco)
    nombre += QStringLiteral(" MISMO BANCO");
  return nombre;
}

TasaImpuesto ConfiguracionBancosCompania::ComisionDesdePorcentaje(const Monto& porcentaje) {
  // Zero and negative percentages give a zero rate, and anything over 100 is held at the full
  // rate.
  if (!(Monto() < porcentaje)) return TasaImpuesto();
  if (Monto(100) < porcentaje) return TasaImpuesto::desdeCienMillonesimas(TasaImpuesto::kEscala);
  // percent / 100 as a fraction of eight decimals: exact.
  return TasaImpuesto::desdeCienMillonesimas(porcentaje.diezmilesimas() * 100);
}

QString ConfiguracionBancosCompania::TextoComision(const TasaImpuesto& comision) {
  return TextoComision(comision, RegionalVelmora::locale());
}

QString ConfiguracionBancosCompania::TextoComision(const TasaImpuesto& comision, const QLocale& locale) {
  // A zero rate shows as blank, not as "0.00%".
  if (comision.esCero()) return {};
  // The percent in hundredths, half to even.
  const Monto porcentaje = Monto::desdeDiezmilesimas(comision.cienMillonesimas() / 100).redondear(2);
  // Following 0.025: 2500000 / 100 is 25000 ten-thousandths, then 250 hundredths, which split into
  // 2 and 50 and print as "2.50%" with the locale's decimal sign.
  const qint64 centesimas = porcentaje.diezmilesimas() / 100;
  const qint64 entero = centesimas / 100;
  const qint64 fraccion = centesimas % 100;
  // The sign comes from the hundredths and both parts are printed without theirs: -0.50 has a
  // whole part of 0, which would lose it.
  return (centesimas < 0 ? QStringLiteral("-") : QString()) + QString::number(entero < 0 ? -entero : entero) +
         locale.decimalPoint() + QString::number(fraccion < 0 ? -fraccion : fraccion).rightJustified(2, u'0') +
         QLatin1Char('%');
}

ConfiguracionBancosCompania::Resultado ConfiguracionBancosCompania::validar(const Pedido& pedido,
                                                                           Pedido& limpio) const {
  Resultado r;
  // Starting as Incompleto lets each check below set just the field and the message before
  // returning. The state turns to Guardado at the end, meaning here that the request may be
  // written.
  r.estado = Estado::Incompleto;
  limpio = pedido;
  if (sesion_.idCompania.trimmed().isEmpty()) {
    r.estado = Estado::Fallido;
    r.Mensaje = QStringLiteral("No hay una compañía seleccionada para esta sesión.");
    return r;
  }
  if (pedido.BancoNuevo) {
    limpio.Nombre = pedido.Nombre.trimmed().toUpper().left(kLongitudNombreBanco);
    if (limpio.Nombre.isEmpty()) {
      r.campo = Campo::Nombre;
      r.Mensaje = QStringLiteral("Favor introduzca aquí el nombre de su banco");
      return r;
    }
    // A new code is normalized, while a code picked from the list is just trimmed further down,
    // because escribir must find it in Bancos exactly as stored.
    limpio.idBanco = NormalizarCodigo(pedido.idBanco);
    if (limpio.idBanco.isEmpty()) {
      r.campo = Campo::Codigo;
      r.Mensaje = QStringLiteral(
          "Favor introduzca aquí el código de su banco (por ejemplo las siglas o una abreviatura del mismo)");
      return r;
    }
  } else {
    limpio.idBanco = pedido.idBanco.trimmed();
    if (limpio.idBanco.isEmpty()) {
      r.campo = Campo::Banco;
      r.Mensaje = QStringLiteral("Debe seleccionar un banco de la lista");
      return r;
    }
  }
  limpio.DigitosCuenta = pedido.DigitosCuenta.trimmed();
  // Blank is accepted here and leads to an account named after the bank alone.
  if (limpio.DigitosCuenta.size() > kDigitosCuenta || !soloDigitos(limpio.DigitosCuenta)) {
    r.campo = Campo::Cuenta;
    r.Mensaje = QStringLiteral("Introduzca sólo los 4 últimos dígitos de la cuenta bancaria, o déjelo en blanco");
    return r;
  }
  for (int i = 0; i < kOpciones; ++i) {
    TasaImpuesto& c = limpio.Comision[i];
    // Rates out of range are corrected, not refused, and an option not chosen loses whatever rate
    // was typed for it.
    if (!limpio.Seleccionado[i] || c < TasaImpuesto()) c = TasaImpuesto();
    if (TasaImpuesto::desdeCienMillonesimas(TasaImpuesto::kEscala) < c)
      c = TasaImpuesto::desdeCienMillonesimas(TasaImpuesto::kEscala);
  }
  r.estado = Estado::Guardado;
  return r;
}

// Checks and inserts in a single statement: 1 when the row was added, 0 when the code already
// exists, -1 on failure. `clave` must be among `columnas`, and `valores` must follow their order.
// The one-row derived table gives the SELECT something to read so that the WHERE can suppress the
// row.
int ConfiguracionBancosCompania::insertarSiFalta(const QString& tabla, const QString& clave,
                                                 const QStringList& columnas, const QVariantList& valores) {
  QStringList marcas;
  for (const QString& c : columnas) {
    // The creation date is the server's clock, never this machine's text.
    marcas << (c == QLatin1String("FechaCreacion") ? db_.Sintaxis().AhoraServidor() : QStringLiteral("?"));
  }
  // FechaCreacion has no placeholder, so its value is skipped to keep the rest aligned. An account
  // has four columns but binds three values, plus its code once more for the NOT EXISTS.
  QVariantList enlazados;
  for (int i = 0; i < columnas.size(); ++i)
    if (columnas[i] != QLatin1String("FechaCreacion")) enlazados << valores.value(i);
  enlazados << valores.value(columnas.indexOf(clave));
  const QString sql = QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + columnas.join(QStringLiteral(", ")) +
                      QStringLiteral(") SELECT ") + marcas.join(QStringLiteral(", ")) +
                      QStringLiteral(" FROM (SELECT 1 AS Uno) U WHERE NOT EXISTS (SELECT 1 FROM ") + tabla +
                      QStringLiteral(" WHERE ") + clave + QStringLiteral(" = ?)");
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(sql, &n, enlazados, {.avisarError = false})) return -1;
  return n == 1 ? 1 : (n == 0 ? 0 : -1);
}

bool ConfiguracionBancosCompania::escribir(const Pedido& p, Resultado& r) {
  // What an earlier run left is cleared first; otherwise Puntos would list terminals twice if the
  // transaction's body ran again.
  r.idBanco = p.idBanco;
  r.idCB.clear();
  r.Puntos.clear();
  r.Mensaje.clear();
  auto fallo = [&](Estado e, const QString& mensaje) {
    r.estado = e;
    r.Mensaje = mensaje;
    return false;
  };
  auto errorDB = [&](const QString& que) {
    const QString detalle = db_.UltimoError().text().trimmed();
    return fallo(Estado::Fallido, detalle.isEmpty() ? que : que + QStringLiteral("\n\n") + detalle);
  };

  // The bank: a new one is added unless its code is there already (another
  // station's set-up, or a code the user knew), and is then the bank used.
  if (!paso(Paso::Banco)) return errorDB(QStringLiteral("No se pudo registrar el banco ") + p.idBanco + u'.');
  if (p.BancoNuevo) {
    // Only a negative result is an error. On 0 the bank was already there and keeps its own
    // Descripcion; the name typed is not written.
    if (insertarSiFalta(QStringLiteral("Bancos"), QStringLiteral("idBanco"),
                        {QStringLiteral("idBanco"), QStringLiteral("Descripcion")}, {p.idBanco, p.Nombre}) < 0)
      return errorDB(QStringLiteral("No se pudo registrar el banco ") + p.idBanco + u'.');
  } else {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idBanco FROM Bancos WHERE idBanco = ?"), {p.idBanco},
                          {.avisarError = false}))
      return errorDB(QStringLiteral("No se pudo leer el banco ") + p.idBanco + u'.');
    // The bank may have been deleted since the list was filled. This goes back as Incompleto with
    // the field marked, so the user can choose another.
    if (rs.Eof()) {
      r.campo = Campo::Banco;
      return fallo(Estado::Incompleto, QStringLiteral("El banco ") + p.idBanco +
                                           QStringLiteral(" ya no existe. Debe seleccionar un banco de la lista"));
    }
  }

  // The account: its code belongs to the whole database, whatever company
  // holds it.
  const QString base = CodigoCuenta(p.idBanco, p.DigitosCuenta);
  for (int k = 0; k < kIntentosCodigo && r.idCB.isEmpty(); ++k) {
    const QString codigo = intento(base, k);
    if (!paso(Paso::Cuenta)) return errorDB(QStringLiteral("No se pudo crear la cuenta bancaria ") + codigo + u'.');
    const int n = insertarSiFalta(
        QStringLiteral("CuentasBancos"), QStringLiteral("idCB"),
        {QStringLiteral("idCB"), QStringLiteral("idCompania"), QStringLiteral("idBanco"),
         QStringLiteral("FechaCreacion")},
        {codigo, sesion_.idCompania, p.idBanco, QVariant()});
    if (n < 0) return errorDB(QStringLiteral("No se pudo crear la cuenta bancaria ") + codigo + u'.');
    // A result of 0 leaves idCB empty and the loop goes on: with "ABC 0007" taken, "ABC 0007 1" is
    // tried next.
    if (n == 1) r.idCB = codigo;
  }
  if (r.idCB.isEmpty())
    return fallo(Estado::SinCodigo, QStringLiteral("No se pudo crear la cuenta bancaria: los códigos entre ") +
                                        textoIntentos(base) + QStringLiteral(" ya están en uso."));

  // The terminals, each crediting the new account.
  const bool otroBanco = HayOpcionOtroBanco(p.Seleccionado);
  for (int i = 0; i < kOpciones; ++i) {
    if (!p.Seleccionado[i]) continue;
    const Opcion& o = Opciones()[i];
    const QString nombre = NombrePunto(p.idBanco, i, otroBanco);
    QString creado;
    // Each terminal searches from its own base name, with the same numbered variants as the
    // account.
    for (int k = 0; k < kIntentosCodigo && creado.isEmpty(); ++k) {
      const QString codigo = intento(nombre, k);
      if (!paso(Paso::Punto))
        return errorDB(QStringLiteral("No se pudo crear el punto de pago ") + codigo + u'.');
      // The terminal points to r.idCB, so the account must have been created first. The rate goes
      // in as text, and an option without a card binds a NULL typed as text.
      const int n = insertarSiFalta(
          QStringLiteral("PuntosDePago"), QStringLiteral("idPunto"),
          {QStringLiteral("idPunto"), QStringLiteral("DescripcionMaquina"), QStringLiteral("idFormaDePago"),
           QStringLiteral("idCBDestino"), QStringLiteral("Comision"), QStringLiteral("HorasDisponibleCuenta"),
           QStringLiteral("idTarjeta")},
          {codigo, p.idBanco, o.FormaDePago, r.idCB, p.Comision[i].toString(), kHorasDisponible,
           o.Tarjeta.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(o.Tarjeta)});
      if (n < 0) return errorDB(QStringLiteral("No se pudo crear el punto de pago ") + codigo + u'.');
      if (n == 1) creado = codigo;
    }
    if (creado.isEmpty())
      return fallo(Estado::SinCodigo, QStringLiteral("No se pudo crear el punto de pago ") + nombre +
                                          QStringLiteral(" (") + o.Titulo + QStringLiteral("): los códigos entre ") +
                                          textoIntentos(nombre) + QStringLiteral(" ya están en uso."));
    r.Puntos << creado;
  }
  if (!paso(Paso::Confirmacion)) return errorDB(QStringLiteral("No se pudo confirmar la configuración."));
  r.estado = Estado::Guardado;
  return true;
}

// Runs the same checks as Guardar without touching the database, so it does not notice a bank that
// has since been deleted.
ConfiguracionBancosCompania::Resultado ConfiguracionBancosCompania::Verificar(const Pedido& pedido) const {
  Pedido limpio;
  return validar(pedido, limpio);
}

ConfiguracionBancosCompania::Resultado ConfiguracionBancosCompania::Guardar(const Pedido& pedido) {
  Pedido p;
  Resultado r = validar(pedido, p);
  if (r.estado != Estado::Guardado) return r;
  // Covers a transaction that fails before escribir runs: without this the state would still be
  // the Guardado left by validar.
  r.estado = Estado::Fallido;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] { return escribir(p, r); });
  if (fin == clsDB::FinTransaccion::Confirmada) return r;
  // Nothing of the attempt stays: neither what it created nor its codes.
  const Resultado fallo = r;
  r = Resultado();
  // Guardado here means escribir finished but the commit did not, so it becomes Fallido. The
  // message is empty in that case, and the general one below takes its place.
  r.estado = fallo.estado == Estado::Guardado ? Estado::Fallido : fallo.estado;
  r.campo = fallo.campo;
  r.Mensaje = fallo.Mensaje;
  if (r.Mensaje.isEmpty()) {
    const QString detalle = db_.UltimoError().text().trimmed();
    r.Mensaje = QStringLiteral("No se pudo guardar la configuración de bancos.");
    if (!detalle.isEmpty()) r.Mensaje += QStringLiteral("\n\n") + detalle;
  }
  return r;
}
