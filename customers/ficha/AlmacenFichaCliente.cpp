#include "ficha/AlmacenFichaCliente.h"

#include <QDateTime>
#include <QSqlError>
#include <QVariant>

#include "RestriccionesSQL.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

const QString AlmacenFichaCliente::kPredeterminado = QStringLiteral("DEF");
const QString AlmacenFichaCliente::kSedePrincipal = QStringLiteral("DEF");

namespace {

const QString kTabla = QStringLiteral("Clientes");

// The text columns the card binds to its boxes.
const char* const kColumnasTexto[] = {"Descripcion", "RIF",           "Representante",  "PersonaContacto",
                                      "Direccion",   "Telefonos",     "Fax",            "Observaciones",
                                      "email",       "p3NumeroCuenta", "p3PersonaContacto"};

QDate fechaDe(const QVariant& v) {
  if (v.isNull()) return {};
  if (v.typeId() == QMetaType::QDate) return v.toDate();
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
  const QString t = v.toString().trimmed();
  const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
  return d.isValid() ? d : QDateTime::fromString(t, Qt::ISODate).date();
}

QString entero(qint32 v) { return QString::number(v); }

}  // namespace

bool AlmacenFichaCliente::EsPredeterminado(const QString& codigo) {
  return codigo.trimmed().compare(kPredeterminado, Qt::CaseInsensitive) == 0;
}

LecturaFicha AlmacenFichaCliente::Leer(const QString& codigo, bool agregar, const QDate& hoy, DatosFichaCliente& d) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  d = DatosFichaCliente{};
  d.idCliente = codigo.trimmed().toUpper();
  clsRecordset rs;
  // A new customer reads one row only for the columns' sizes; none of its
  // values reach the new customer.
  const QString sql = agregar ? s.LimitarRegistrosSQL(1, QStringLiteral("SELECT * FROM Clientes"))
                              : QStringLiteral("SELECT * FROM Clientes WHERE idCliente = ") + s.Strg(d.idCliente, false);
  if (!db_.AbrirRs(rs, sql, {.avisarError = false})) return LecturaFicha::Error;
  for (const char* c : kColumnasTexto) {
    const QString nombre = QString::fromLatin1(c);
    const int n = rs.DefinedSize(nombre);
    if (n > 0) d.longitudes.insert(nombre, n);
  }
  if (agregar) {
    d.FechaInicio = hoy;
    return LecturaFicha::Leido;
  }
  if (rs.Eof()) return LecturaFicha::NoExiste;
  auto txt = [&](const char* c) { return rs.Texto(QString::fromLatin1(c)); };
  auto ent = [&](const char* c) { return rs.Entero(QString::fromLatin1(c)); };
  auto bol = [&](const char* c) { return rs.Logico(QString::fromLatin1(c)); };
  auto nulo = [&](const char* c) { return rs.EsNulo(QString::fromLatin1(c)); };
  d.idCliente = txt("idCliente");
  d.Activo = nulo("Activo") || bol("Activo");
  d.Descripcion = txt("Descripcion");
  d.RIF = txt("RIF");
  d.Representante = txt("Representante");
  d.PersonaContacto = txt("PersonaContacto");
  d.Direccion = txt("Direccion");
  d.Telefonos = txt("Telefonos");
  d.Fax = txt("Fax");
  d.Observaciones = txt("Observaciones");
  d.email = txt("email");
  d.DiasCredito = ent("DiasCredito");
  d.DiasTolerancia = ent("DiasTolerancia");
  d.LimiteCredito = rs.MontoCampo(QStringLiteral("LimiteCredito"));
  d.TipoCliente = ent("TipoCliente");
  d.PersoneriaCliente = ent("PersoneriaCliente");
  d.VendedorPredeterminado = txt("VendedorPredeterminado");
  d.EsquemaRetencion = txt("EsquemaRetencion");
  d.idZona = txt("idZona");
  d.p3FechaCorte = nulo("p3FechaCorte") ? 1 : ent("p3FechaCorte");
  d.p3CantidadLineas = nulo("p3CantidadLineas") ? 0 : ent("p3CantidadLineas");
  d.p3NumeroCuenta = txt("p3NumeroCuenta");
  d.p3PersonaContacto = txt("p3PersonaContacto");
  d.b2bLista1 = txt("b2bLista1");
  d.b2bZonaLibre = bol("b2bZonaLibre");
  d.idGrupoCliente = txt("idGrupoCliente");
  d.FranquiciadoActivo = bol("FranquiciadoActivo");
  d.VWEBPermitirPedidos = bol("VWEBPermitirPedidos");
  d.FechaInicio = fechaDe(rs.Valor(QStringLiteral("FechaInicio")));
  if (!d.FechaInicio.isValid()) d.FechaInicio = hoy;
  d.FacturarPuertoLibre = bol("FacturarPuertoLibre");
  d.RWVS = ent("RWVS");
  return LecturaFicha::Leido;
}

AlmacenFichaCliente::Resultado AlmacenFichaCliente::Guardar(DatosFichaCliente& d, bool nuevo, bool capZL) {
  error_.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString codigo = d.idCliente.trimmed().toUpper();
  d.Descripcion = d.Descripcion.trimmed().toUpper();
  if (codigo.isEmpty() || d.Descripcion.isEmpty()) return Resultado::SinNombre;
  const QString fecha = d.FechaInicio.isValid() ? s.Fecha(QDateTime(d.FechaInicio, QTime(0, 0)), false)
                                                : QStringLiteral("NULL");

  // Column and value, in the order the card has always written them.
  QList<std::pair<const char*, QString>> columnas = {
      {"Activo", s.Logico(d.Activo)},
      {"Descripcion", s.Strg(d.Descripcion)},
      {"RIF", s.Strg(d.RIF)},
      {"Representante", s.Strg(d.Representante)},
      {"Direccion", s.Strg(d.Direccion)},
      {"Telefonos", s.Strg(d.Telefonos)},
      {"Fax", s.Strg(d.Fax)},
      {"DiasCredito", entero(d.DiasCredito)},
      {"DiasTolerancia", entero(d.DiasTolerancia)},
      {"LimiteCredito", s.CampoMonedaMoneda(d.LimiteCredito.diezmilesimas())},
      {"Observaciones", s.Strg(d.Observaciones)},
      {"TipoCliente", entero(d.TipoCliente)},
      {"email", s.Strg(d.email)},
      {"PersoneriaCliente", entero(d.PersoneriaCliente)},
      {"VendedorPredeterminado", s.Strg(d.VendedorPredeterminado)},
      {"EsquemaRetencion", s.Strg(d.EsquemaRetencion)},
      {"idZona", s.Strg(d.idZona)},
      {"p3FechaCorte", entero(d.p3FechaCorte)},
      {"p3CantidadLineas", entero(d.p3CantidadLineas)},
      {"p3NumeroCuenta", s.Strg(d.p3NumeroCuenta)},
      {"p3PersonaContacto", s.Strg(d.p3PersonaContacto)},
      {"b2bLista1", s.Strg(d.b2bLista1)},
      {"b2bZonaLibre", s.Logico(d.b2bZonaLibre)},
      {"idGrupoCliente", s.Strg(d.idGrupoCliente)},
      {"FranquiciadoActivo", s.Logico(d.FranquiciadoActivo)},
      {"VWEBPermitirPedidos", s.Logico(d.VWEBPermitirPedidos)},
      {"FechaInicio", fecha},
      {"PersonaContacto", s.Strg(d.PersonaContacto)},
  };
  // The invoice-without-VAT flag belongs to the free-zone stations: an
  // update elsewhere leaves it as it is; a new customer starts with it.
  if (nuevo || capZL) columnas.append({"FacturarPuertoLibre", s.Logico(capZL && d.FacturarPuertoLibre)});

  const QString clave = s.Strg(codigo, false);
  QString sql;
  if (nuevo) {
    QString nombres = QStringLiteral("idCliente");
    QString valores = clave;
    for (const auto& [c, v] : columnas) {
      nombres += s.Sep() + QString::fromLatin1(c);
      valores += s.Sep() + v;
    }
    sql = QStringLiteral("INSERT INTO Clientes ( ") + nombres + QStringLiteral(" ) VALUES ( ") + valores +
          QStringLiteral(" )");
  } else {
    QStringList asignaciones;
    for (const auto& [c, v] : columnas) asignaciones << QString::fromLatin1(c) + QStringLiteral(" = ") + v;
    asignaciones << QStringLiteral("RWVS = RWVS + 1");
    sql = QStringLiteral("UPDATE Clientes SET ") + asignaciones.join(s.Sep()) + QStringLiteral(" WHERE idCliente = ") +
          clave + QStringLiteral(" AND RWVS = ") + entero(d.RWVS);
  }

  if (!db_.vBeginTrans()) {
    fallo(nuevo ? 15002 : 15003);
    return Resultado::Rechazado;
  }
  qint32 filas = 0;
  if (!db_.EjecutarSQL(sql, &filas, {.avisarError = false, .codigoExplicacionError = nuevo ? 15002 : 15003})) {
    fallo(nuevo ? 15002 : 15003, sql);
    db_.vRollBackTrans();
    return Resultado::Rechazado;
  }
  if (filas != 1) {
    db_.vRollBackTrans();
    error_ = Existe(codigo)
                 ? QStringLiteral("Este cliente fue modificado en otra estación mientras lo editaba. Vuelva a "
                                  "mostrarlo para ver sus datos actuales antes de cambiarlo.")
                 : QStringLiteral("Este cliente fue eliminado en otra estación mientras lo editaba.");
    return Resultado::CambiadoEntretanto;
  }
  if (!asegurarSedePrincipal(codigo)) {
    fallo(nuevo ? 15002 : 15003);
    db_.vRollBackTrans();
    return Resultado::Rechazado;
  }
  if (!db_.vCommitTrans(false)) {
    fallo(nuevo ? 15002 : 15003);
    if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    return Resultado::Rechazado;
  }
  d.idCliente = codigo;
  d.RWVS = nuevo ? 0 : d.RWVS + 1;
  if (nuevo) {
    // The stamp a new row starts with is the column's default.
    clsRecordset rs;
    if (db_.AbrirRs(rs, QStringLiteral("SELECT RWVS FROM Clientes WHERE idCliente = ") + clave,
                    {.avisarError = false}) &&
        !rs.Eof())
      d.RWVS = rs.Entero(QStringLiteral("RWVS"));
  }
  return Resultado::Hecho;
}

// The main branch every customer keeps, added when it is missing. It
// never touches the customer's row: a customer saved inactive stays so.
bool AlmacenFichaCliente::asegurarSedePrincipal(const QString& codigo) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString clave = s.Strg(codigo, false);
  const QString sede = s.Strg(kSedePrincipal, false);
  return db_.EjecutarSQL(QStringLiteral("INSERT INTO ClientesSedes ( idCliente, idSede, Descripcion, EsPrincipal ) "
                                        "SELECT ") +
                             clave + s.Sep() + sede + s.Sep() + sede + s.Sep() + s.sTrue() +
                             QStringLiteral(" FROM (SELECT 1 AS Uno) T WHERE NOT EXISTS (SELECT 1 FROM ClientesSedes "
                                            "WHERE idCliente = ") +
                             clave + QStringLiteral(" AND idSede = ") + sede + QLatin1Char(')'),
                         nullptr, {.avisarError = false});
}

AlmacenFichaCliente::Resultado AlmacenFichaCliente::Eliminar(const QString& codigo) {
  error_.clear();
  const QString c = codigo.trimmed().toUpper();
  if (c.isEmpty()) return Resultado::NoExiste;
  if (EsPredeterminado(c)) return Resultado::Predeterminado;
  if (!db_.vBeginTrans()) {
    fallo(15001);
    return Resultado::Rechazado;
  }
  qint32 filas = 0;
  const QString sql = QStringLiteral("DELETE FROM Clientes WHERE idCliente = ") + db_.Sintaxis().Strg(c, false);
  if (!db_.EjecutarSQL(sql, &filas, {.avisarError = false, .codigoExplicacionError = 15001})) {
    fallo(15001, sql);
    db_.vRollBackTrans();
    return Resultado::Rechazado;
  }
  if (filas == 0) {
    db_.vRollBackTrans();
    error_ = QStringLiteral("Este cliente ya no existe: fue eliminado en otra estación.");
    return Resultado::NoExiste;
  }
  // The delete and its entry in the event log are kept together.
  const std::shared_ptr<ServiciosSeguridad> seguridad = Servicio<ServiciosSeguridad>();
  if (!seguridad->RegistrarEvento(kTipoEvento, QStringLiteral("CLIENTEE"), QStringLiteral("Cliente Eliminado: ") + c, 0,
                                  c, 0, &db_)) {
    db_.vRollBackTrans();
    error_ = QStringLiteral("No se pudo registrar la eliminación en el registro de eventos; el cliente no fue "
                            "eliminado.");
    return Resultado::Rechazado;
  }
  if (!db_.vCommitTrans(false)) {
    fallo(15001);
    if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    return Resultado::Rechazado;
  }
  return Resultado::Hecho;
}

// The system's sentence for what the database refused (a customer in use,
// a code already taken...), else the operation's own report with the
// engine's text.
void AlmacenFichaCliente::fallo(qint32 explicacion, const QString& sentencia) {
  const QSqlError e = db_.UltimoError();
  const QString regla = RestriccionesSQL::Texto(
      RestriccionesSQL::Clasificar(e, db_.Sintaxis().SintaxisSQL() == esSQL_MySQL, sentencia));
  if (!regla.isEmpty()) {
    error_ = regla;
    return;
  }
  QString base;
  switch (explicacion) {
    case 15001:
      base = QStringLiteral("Error al intentar eliminar una ficha o registros de la base de datos");
      break;
    case 15002:
      base = QStringLiteral("Error al intentar agregar un nuevo registro");
      break;
    default:
      base = QStringLiteral("Error al intentar actualizar esta ficha o registro");
      break;
  }
  error_ = e.text().trimmed().isEmpty() ? base : base + QStringLiteral("\r\n\r\n") + e.text().trimmed();
}

bool AlmacenFichaCliente::Existe(const QString& codigo) {
  clsRecordset rs;
  return db_.AbrirRs(rs,
                     QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente = ") +
                         db_.Sintaxis().Strg(codigo.trimmed(), false),
                     {.avisarError = false}) &&
         !rs.Eof();
}

QStringList AlmacenFichaCliente::Zonas() { return columna(QStringLiteral("SELECT idZona FROM Zonas ORDER BY idZona")); }
QStringList AlmacenFichaCliente::Vendedores() {
  return columna(QStringLiteral("SELECT idPersonal FROM Personal ORDER BY idPersonal"));
}
QStringList AlmacenFichaCliente::EsquemasRetencion() {
  return columna(QStringLiteral("SELECT idEsquema FROM EsquemaRetencionesImpuestos ORDER BY idEsquema"));
}
QStringList AlmacenFichaCliente::GruposClientes() {
  return columna(QStringLiteral("SELECT idGrupo FROM GruposClientes ORDER BY idGrupo"));
}
QStringList AlmacenFichaCliente::ListasPrecios() {
  return columna(QStringLiteral("SELECT idLista FROM ListaDePrecios WHERE Virtual IS NULL OR Virtual = ") +
                 db_.Sintaxis().sFalse() + QStringLiteral(" ORDER BY idLista"));
}

QStringList AlmacenFichaCliente::columna(const QString& sql) {
  QStringList r;
  clsRecordset rs;
  if (!db_.AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false})) return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Valor(0).toString();
  return r;
}
