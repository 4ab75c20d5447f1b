/*
 * Reads, inserts, updates and deletes rows of Clientes, with DatosCliente carrying the values.
 * Leer brings the row's RWVS stamp, Actualizar writes only if the row still has it and then
 * fetches the new one, so a record has to be read before it is updated. When the database refuses
 * a statement, its error stays in error_ and the method returns a result, which Texto turns into
 * the user's message. Insertar and Actualizar open no transaction of their own, while Eliminar
 * runs in one that it begins itself.
 */
#include "clientes/AlmacenClientes.h"

#include "RestriccionesSQL.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// The same form is used to store a code and to search for it, so " ab1 " and "AB1" are one
// customer. Changing it on one side only would leave new rows that donde cannot find.
QString codigoNormalizado(const QString& codigo) { return codigo.trimmed().toUpper(); }

QString donde(const clsSQLSyntaxEngine& s, const QString& codigo) {
  return QStringLiteral(" WHERE idCliente=") + s.Strg(codigoNormalizado(codigo), false);
}

// A position outside its list reads as the list's first entry.
qint32 enLista(qint32 v, qint32 ultimo) { return v < 0 || v > ultimo ? 0 : v; }

// A blank seller or withholding scheme becomes the default code, both on reading and on writing;
// any other code is only trimmed.
QString oDEF(const QString& codigo) {
  const QString c = codigo.trimmed();
  return c.isEmpty() ? AlmacenClientes::Predeterminado() : c;
}

// The server's date: a new customer and a row without a start date take it.
QDate fechaServidor(clsDB& db) {
  clsRecordset rs;
  if (db.AbrirRs(rs, QStringLiteral("SELECT ") + db.Sintaxis().AhoraServidor() + QStringLiteral(" AS Ahora"),
                 {.avisarError = false}) &&
      !rs.Eof()) {
    const QDateTime f = rs.FechaHora(QStringLiteral("Ahora"));
    if (f.isValid()) return f.date();
  }
  // Without a usable answer from the server, the workstation's own date serves.
  return QDate::currentDate();
}

}  // namespace

LecturaFicha AlmacenClientes::Leer(const QString& codigo, DatosCliente& d) {
  // The record is reset before the query, so after Error or NoExiste the caller holds default
  // values and not those of the customer read before.
  d = DatosCliente{};
  error_ = {};
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT * FROM Clientes") + donde(db_.Sintaxis(), codigo) + QStringLiteral(";"),
                   {.avisarError = false})) {
    error_ = db_.UltimoError();
    return LecturaFicha::Error;
  }
  if (rs.Eof()) return LecturaFicha::NoExiste;
  auto t = [&rs](const char* c) { return rs.Texto(QLatin1String(c)); };
  d.idCliente = t("idCliente");
  // A null counts as active; only an explicit false makes the customer inactive.
  d.Activo = rs.EsNulo(QStringLiteral("Activo")) || rs.Logico(QStringLiteral("Activo"));
  d.Descripcion = t("Descripcion");
  d.RIF = t("RIF");
  d.Representante = t("Representante");
  d.Direccion = t("Direccion");
  d.Telefonos = t("Telefonos");
  d.Fax = t("Fax");
  d.DiasCredito = rs.Entero(QStringLiteral("DiasCredito"));
  d.DiasTolerancia = rs.Entero(QStringLiteral("DiasTolerancia"));
  d.LimiteCredito = rs.MontoCampo(QStringLiteral("LimiteCredito"));
  d.Observaciones = t("Observaciones");
  // The last valid position is 3, so a stored 3 stays 3 while 4 or -1 reads as 0. A later save of
  // the record writes that 0 to the row.
  d.TipoCliente = enLista(rs.Entero(QStringLiteral("TipoCliente")), 3);
  d.email = t("email");
  d.PersoneriaCliente = enLista(rs.Entero(QStringLiteral("PersoneriaCliente")), 1);
  d.VendedorPredeterminado = oDEF(t("VendedorPredeterminado"));
  d.EsquemaRetencion = oDEF(t("EsquemaRetencion"));
  d.idZona = t("idZona");
  // Null becomes 1, but a stored 0 stays 0.
  d.p3FechaCorte = rs.EsNulo(QStringLiteral("p3FechaCorte")) ? 1 : rs.Entero(QStringLiteral("p3FechaCorte"));
  d.p3CantidadLineas = rs.Entero(QStringLiteral("p3CantidadLineas"));
  d.p3NumeroCuenta = t("p3NumeroCuenta");
  d.p3PersonaContacto = t("p3PersonaContacto");
  d.b2bLista1 = t("b2bLista1");
  d.b2bZonaLibre = rs.Logico(QStringLiteral("b2bZonaLibre"));
  d.idGrupoCliente = t("idGrupoCliente");
  d.FranquiciadoActivo = rs.Logico(QStringLiteral("FranquiciadoActivo"));
  d.VWEBPermitirPedidos = rs.Logico(QStringLiteral("VWEBPermitirPedidos"));
  const QDateTime inicio = rs.FechaHora(QStringLiteral("FechaInicio"));
  // Reading does not write this substitute date; it reaches the row with the next Actualizar.
  d.FechaInicio = inicio.isValid() ? inicio.date() : fechaServidor(db_);
  d.FacturarPuertoLibre = rs.Logico(QStringLiteral("FacturarPuertoLibre"));
  d.PersonaContacto = t("PersonaContacto");
  d.Referencia = t("Referencia");
  // This value must travel unchanged to SentenciaActualizar, whose WHERE clause compares it with
  // the row.
  d.RWVS = rs.Entero(QStringLiteral("RWVS"));
  return LecturaFicha::Leido;
}

// Prepares a record in memory and writes nothing. The first zone in code order is proposed; when
// there is none or the query fails, idZona keeps its default value.
DatosCliente AlmacenClientes::Nuevo(const QString& codigo) {
  DatosCliente d;
  d.idCliente = codigoNormalizado(codigo);
  clsRecordset rs;
  if (db_.AbrirRs(rs, db_.Sintaxis().LimitarRegistrosSQL(1, QStringLiteral("SELECT idZona FROM Zonas ORDER BY idZona")),
                  {.avisarError = false}) &&
      !rs.Eof())
    d.idZona = rs.Texto(QStringLiteral("idZona"));
  d.FechaInicio = fechaServidor(db_);
  return d;
}

QString AlmacenClientes::SentenciaInsertar(const DatosCliente& d) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString sep = s.Sep();
  // Values and columns are matched by position alone. A new column must take the same place in
  // this list and in the column text below, or the values after it shift to the wrong columns.
  const QStringList v{
      s.Strg(codigoNormalizado(d.idCliente), false),
      s.Logico(d.Activo),
      s.Strg(d.Descripcion),
      s.Strg(d.RIF),
      s.Strg(d.Representante),
      s.Strg(d.Direccion),
      s.Strg(d.Telefonos),
      s.Strg(d.Fax),
      QString::number(d.DiasCredito),
      QString::number(d.DiasTolerancia),
      s.CampoMonedaMoneda(d.LimiteCredito.diezmilesimas()),
      s.Strg(d.Observaciones),
      QString::number(enLista(d.TipoCliente, 3)),
      s.Strg(d.email),
      QString::number(enLista(d.PersoneriaCliente, 1)),
      s.Strg(oDEF(d.VendedorPredeterminado)),
      s.Strg(oDEF(d.EsquemaRetencion)),
      s.Strg(d.idZona),
      QString::number(d.p3FechaCorte),
      QString::number(d.p3CantidadLineas),
      s.Strg(d.p3NumeroCuenta),
      s.Strg(d.p3PersonaContacto),
      s.Strg(d.b2bLista1),
      s.Logico(d.b2bZonaLibre),
      s.Strg(d.idGrupoCliente),
      s.Logico(d.FranquiciadoActivo),
      s.Logico(d.VWEBPermitirPedidos),
      s.Fecha(QDateTime(d.FechaInicio, QTime(0, 0))),
      s.Logico(d.FacturarPuertoLibre),
      s.Strg(d.PersonaContacto),
  };
  return QStringLiteral("INSERT INTO Clientes"
                        "( idCliente, Activo, Descripcion, RIF, Representante, Direccion, Telefonos, Fax, "
                        "DiasCredito, DiasTolerancia, LimiteCredito, Observaciones, TipoCliente, email, "
                        "PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, idZona, p3FechaCorte, "
                        "p3CantidadLineas, p3NumeroCuenta, p3PersonaContacto, b2bLista1, b2bZonaLibre, "
                        "idGrupoCliente, FranquiciadoActivo, VWEBPermitirPedidos, FechaInicio, "
                        "FacturarPuertoLibre, PersonaContacto  ) VALUES (") +
         v.join(sep) + QStringLiteral(")");
}

// The code appears only in the WHERE clause, so this statement cannot rename a customer. Pairing
// each column with its value makes the order of the assignments free, unlike in SentenciaInsertar.
QString AlmacenClientes::SentenciaActualizar(const DatosCliente& d, bool capacidadZonaLibre) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QStringList a{
      QStringLiteral("Activo=") + s.Logico(d.Activo),
      QStringLiteral("p3NumeroCuenta=") + s.Strg(d.p3NumeroCuenta),
      QStringLiteral("p3PersonaContacto=") + s.Strg(d.p3PersonaContacto),
      QStringLiteral("p3FechaCorte=") + QString::number(d.p3FechaCorte),
      QStringLiteral("p3CantidadLineas=") + QString::number(d.p3CantidadLineas),
      QStringLiteral("Descripcion=") + s.Strg(d.Descripcion),
      QStringLiteral("RIF=") + s.Strg(d.RIF),
      QStringLiteral("Representante=") + s.Strg(d.Representante),
      QStringLiteral("Direccion=") + s.Strg(d.Direccion),
      QStringLiteral("Telefonos=") + s.Strg(d.Telefonos),
      QStringLiteral("email=") + s.Strg(d.email),
      QStringLiteral("Fax=") + s.Strg(d.Fax),
      QStringLiteral("DiasCredito=") + QString::number(d.DiasCredito),
      QStringLiteral("DiasTolerancia=") + QString::number(d.DiasTolerancia),
      QStringLiteral("LimiteCredito=") + s.CampoMonedaMoneda(d.LimiteCredito.diezmilesimas()),
      QStringLiteral("Observaciones=") + s.Strg(d.Observaciones),
      QStringLiteral("TipoCliente=") + QString::number(enLista(d.TipoCliente, 3)),
      QStringLiteral("PersoneriaCliente=") + QString::number(enLista(d.PersoneriaCliente, 1)),
      QStringLiteral("VendedorPredeterminado=") + s.Strg(oDEF(d.VendedorPredeterminado)),
      QStringLiteral("EsquemaRetencion=") + s.Strg(oDEF(d.EsquemaRetencion)),
      QStringLiteral("idZona=") + s.Strg(d.idZona),
  };
  // Only a workstation set up for free-zone invoicing may change it.
  if (capacidadZonaLibre) a << QStringLiteral("FacturarPuertoLibre=") + s.Logico(d.FacturarPuertoLibre);
  a << QStringLiteral("idGrupoCliente=") + s.Strg(d.idGrupoCliente)
    << QStringLiteral("FranquiciadoActivo=") + s.Logico(d.FranquiciadoActivo)
    << QStringLiteral("VWEBPermitirPedidos=") + s.Logico(d.VWEBPermitirPedidos)
    << QStringLiteral("FechaInicio=") + s.Fecha(QDateTime(d.FechaInicio, QTime(0, 0)))
    << QStringLiteral("b2bLista1 = ") + s.Strg(d.b2bLista1)
    << QStringLiteral("b2bZonaLibre = ") + s.Logico(d.b2bZonaLibre)
    << QStringLiteral("PersonaContacto= ") + s.Strg(d.PersonaContacto);
  // The row is written only while it still carries the stamp it was read
  // with; the table's trigger then steps the stamp.
  return QStringLiteral("UPDATE Clientes SET ") + a.join(s.Sep()) + donde(s, d.idCliente) +
         QStringLiteral(" AND RWVS=") + QString::number(d.RWVS) + QStringLiteral(";");
}

// Has to be called right after the failed statement, before anything else runs on the connection,
// because it takes the database's last error at that moment. The failed statement goes along to
// help classify it.
AlmacenClientes::Resultado AlmacenClientes::trasFallo(const QString& sentencia) {
  error_ = db_.UltimoError();
  switch (RestriccionesSQL::Clasificar(error_, db_.Sintaxis().SintaxisSQL() == esSQL_MySQL, sentencia)) {
    case RestriccionesSQL::Tipo::YaExiste:
      return Resultado::YaExiste;
    case RestriccionesSQL::Tipo::EnUso:
      return Resultado::EnUso;
    // A reference to a missing row and a related row share one result, and with it one message.
    case RestriccionesSQL::Tipo::ReferenciaInexistente:
    case RestriccionesSQL::Tipo::Relacionado:
      return Resultado::Referencia;
    default:
      return Resultado::Error;
  }
}

AlmacenClientes::Resultado AlmacenClientes::Insertar(const DatosCliente& d) {
  error_ = {};
  // The code and the name are required. This refusal happens before any SQL, so error_ stays
  // empty.
  if (codigoNormalizado(d.idCliente).isEmpty() || d.Descripcion.trimmed().isEmpty()) return Resultado::Invalido;
  qint32 filas = 0;
  const QString sql = SentenciaInsertar(d);
  if (!db_.EjecutarSQL(sql, &filas, {.avisarError = false})) return trasFallo(sql);
  // A statement that ran without reporting exactly one row is an Error too, but with nothing in
  // error_.
  return filas == 1 ? Resultado::Hecho : Resultado::Error;
}

AlmacenClientes::Resultado AlmacenClientes::Actualizar(DatosCliente& d, bool capacidadZonaLibre) {
  error_ = {};
  if (codigoNormalizado(d.idCliente).isEmpty() || d.Descripcion.trimmed().isEmpty()) return Resultado::Invalido;
  qint32 filas = 0;
  const QString sql = SentenciaActualizar(d, capacidadZonaLibre);
  if (!db_.EjecutarSQL(sql, &filas, {.avisarError = false})) return trasFallo(sql);
  // The stamp is left out of this query on purpose: it must find the row whatever stamp it has
  // now, to tell a changed row from a deleted one and to fetch the new stamp after a write.
  const QString sel = QStringLiteral("SELECT RWVS FROM Clientes") + donde(db_.Sintaxis(), d.idCliente);
  clsRecordset rs;
  if (filas == 0) {
    // Nothing matched: the row is gone, or it carries another stamp now.
    if (!db_.AbrirRs(rs, sel, {.avisarError = false})) {
      error_ = db_.UltimoError();
      return Resultado::Error;
    }
    // Say the card read stamp 5 and another station's save moved it to 6: the update matches no
    // row, this query finds one, and the result is Cambiado. With the row deleted it finds none,
    // and the result is NoExiste.
    return rs.Eof() ? Resultado::NoExiste : Resultado::Cambiado;
  }
  // The new stamp goes into the caller's record, so the same card can save again without
  // reloading. When this read fails the update still counts as done, and the record keeps the
  // stamp it had.
  if (db_.AbrirRs(rs, sel, {.avisarError = false}) && !rs.Eof()) d.RWVS = rs.Entero(QStringLiteral("RWVS"));
  return Resultado::Hecho;
}

AlmacenClientes::Resultado AlmacenClientes::Eliminar(const QString& codigo) {
  error_ = {};
  const QString c = codigoNormalizado(codigo);
  // The default customer is refused before a transaction is begun.
  if (EsPredeterminado(c)) return Resultado::Predeterminado;
  if (c.isEmpty()) return Resultado::Invalido;
  if (!db_.vBeginTrans()) {
    error_ = db_.UltimoError();
    return Resultado::Error;
  }
  qint32 filas = 0;
  const QString sql = QStringLiteral("DELETE FROM Clientes") + donde(db_.Sintaxis(), c) + QStringLiteral(";");
  if (!db_.EjecutarSQL(sql, &filas, {.avisarError = false})) {
    // The error is classified before the rollback, which runs on the same connection and could
    // replace it.
    const Resultado r = trasFallo(sql);
    db_.vRollBackTrans();
    return r;
  }
  // With no row deleted, the transaction is closed here and no event is logged for a customer that
  // was not there.
  if (filas == 0) {
    db_.vRollBackTrans();
    return Resultado::NoExiste;
  }
  // The log row commits or goes with the delete. Without the security
  // service nothing is logged, which does not stop the delete.
  Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEvento, QStringLiteral("CLIEE"),
                                                  QStringLiteral("Cliente Eliminado: ") + c, 0, c, 0, &db_);
  if (!db_.vCommitTrans(false)) {
    error_ = db_.UltimoError();
    return Resultado::Error;
  }
  return Resultado::Hecho;
}

// Success gives an empty text. The switch has no default label, so a compiler that warns about
// unhandled enum values can point to a new result without a message.
QString AlmacenClientes::Texto(Resultado r) {
  switch (r) {
    case Resultado::Hecho:
      return {};
    case Resultado::NoExiste:
      return QStringLiteral("El cliente no existe o fue eliminado en otra estación.");
    case Resultado::Cambiado:
      return QStringLiteral("Otra estación modificó este cliente mientras lo editaba: vuelva a cargarlo y repita "
                            "sus cambios. No se guardó nada.");
    case Resultado::YaExiste:
      return RestriccionesSQL::kTextoYaExiste;
    case Resultado::EnUso:
      return RestriccionesSQL::kTextoEnUso;
    case Resultado::Referencia:
      return RestriccionesSQL::kTextoReferenciaInexistente;
    case Resultado::Predeterminado:
      return QStringLiteral("No se puede eliminar el cliente predeterminado.");
    case Resultado::Invalido:
      return QStringLiteral("Introduzca el código y el nombre o razón social del cliente.");
    // Leaves the switch for the general text below, which also serves a value outside the enum.
    case Resultado::Error:
      break;
  }
  return QStringLiteral("No se pudo completar la operación en la base de datos.");
}
