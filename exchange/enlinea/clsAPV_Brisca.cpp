/*
 * Fetches a web shop order by its number and turns its customer into rows of the local database,
 * then puts the customer and branch codes on the open sale. AdquirirPedido drives the path:
 * Destino checks the settings, DescargarOrden asks for the number and downloads the text, and
 * LeerDatosCliente fills a DatosPedido, which GuardarCliente writes in a transaction around
 * escribir. The steps that write leave their first database error in error_ and sentenciaError_,
 * from which GuardarCliente decides whether to try again or what to tell the user.
 */
#include "enlinea/clsAPV_Brisca.h"

#include <QDateTime>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <memory>

#include "FormatoRIF.h"
#include "IInfoFiscalCliente.h"
#include "RegistroServicios.h"
#include "RestriccionesSQL.h"
#include "ServiciosSeguridad.h"
#include "archivos/FileTool.h"
#include "cifrado/SecretosInstalacion.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsZelInternet.h"
#include "json/JSON.h"
#include "json/ObjetoJSON.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "preguntas/PreguntasDocumento.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "sedes/SedesCliente.h"
#include "texto/Texto.h"
#include "texto/Win1252.h"
#include "venta/clsRegistroVenta.h"

namespace {

const QString kSeccion = QStringLiteral("ConsultasInternet");
const QString kValorServidor = QStringLiteral("ServidorTiendaWeb");
const QString kValorClave = QStringLiteral("ClaveTiendaWeb");
const QString kRuta = QStringLiteral("velmoraconn/leerlaorden.php");
const QString kCrLf = QStringLiteral("\r\n");

// Column widths where they are narrower than the order's fields: a longer
// value is cut instead of failing the whole write.
constexpr int kAnchoTelefonos = 100;
constexpr int kAnchoNombreZona = 100;

QString titulo() { return FileTool::kProductoPredeterminado; }
void avisar(const QString& texto) { ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo()); }

// The trim makes a setting of blanks count as not set for the isEmpty checks of the callers.
QString ajuste(const QString& valor) {
  QVariant v;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            kSeccion, valor, v, eCadena, QString());
  return v.toString().trimmed();
}
bool guardarAjuste(const QString& valor, const QString& texto) {
  return ZelC_FuncionesRegistro::Registro_SetValor(FileTool::kCompaniaPredeterminada,
                                                   FileTool::kProductoPredeterminado, kSeccion, valor, texto, eCadena);
}

// A member of an order object read as text. Joined fields take a null as
// an empty text; fields read alone fail on a null. A list or an object
// fails either way.
bool leer(const ValorJSON& objeto, const char* clave, bool nuloVacio, QString& salida) {
  const ValorJSON v = objeto[QString::fromLatin1(clave)];
  if (v.esNulo() && !nuloVacio) return false;
  bool ok = false;
  salida = v.comoTexto(&ok);
  return ok;
}

// Joined with one space, cleaned, then each pair of spaces made one in one
// left-to-right pass (three in a row become two).
QString direccion(const QString& unido) {
  // The cut to 255 comes before the pairs of spaces are joined, so a long address can end up
  // shorter than 255.
  return clsAPV_Brisca::LimpiarTexto(unido, 255).replace(QStringLiteral("  "), QStringLiteral(" "));
}

}  // namespace

clsAPV_Brisca::clsAPV_Brisca(clsDB* db) : db_(db) {}

void clsAPV_Brisca::Instalar() {
  // Without a server nothing is registered, and whatever service was there before stays in place.
  if (ServidorConfigurado().isEmpty()) return;
  RegistroServicios::Instalar<IAdquisicionPedidoVenta>(std::make_shared<clsAPV_Brisca>());
}

// Looked up at each call because the registered instance is made without a database. The result
// can be null: AdquirirPedido checks that once, and the methods that write use it without a check
// of their own.
clsDB* clsAPV_Brisca::base() const { return db_ ? db_ : Core::BaseDatosAplicacion(); }

QString clsAPV_Brisca::ServidorConfigurado() { return ajuste(kValorServidor); }
bool clsAPV_Brisca::GuardarServidor(const QString& direccion) { return guardarAjuste(kValorServidor, direccion); }

QString clsAPV_Brisca::ClaveAcceso() {
  const auto abierta = SecretosInstalacion::abrir(ajuste(kValorClave));
  // A key that cannot be opened becomes an empty text, which Destino reports in the same way as a
  // missing one.
  return abierta ? *abierta : QString();
}

bool clsAPV_Brisca::GuardarClaveAcceso(const QString& clave) {
  // An empty key is stored as an empty text and not sealed; that is how the key is cleared.
  return guardarAjuste(kValorClave, clave.isEmpty() ? QString() : SecretosInstalacion::sellar(clave));
}

QString clsAPV_Brisca::LimpiarTexto(const QString& texto, int largo) {
  QStringView t(texto);
  while (!t.isEmpty() && t.front() == u' ') t = t.mid(1);
  while (!t.isEmpty() && t.back() == u' ') t.chop(1);
  // The cut comes last, so it counts characters after the change to upper case, which can lengthen
  // a text, and it may leave a space at the end: "  ana maria " with largo 4 gives "ANA ". Tabs
  // and other blanks are not trimmed.
  return t.toString().toUpper().left(largo);
}

// The right is verified before anything is asked or downloaded, and the sale is changed only after
// the customer is committed. A false return therefore leaves the sale's header as it was.
bool clsAPV_Brisca::AdquirirPedido(clsRegistroVenta& venta) {
  if (!base()) return false;
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoClientes, QString(), QString(), true, true))
    return false;
  QUrl url;
  QString clave;
  if (!Destino(url, clave)) return false;
  const QString texto = DescargarOrden(url, clave);
  if (texto.isEmpty()) {
    avisar(QStringLiteral("No se logró la conexión con el servidor") + kCrLf + kCrLf +
           QStringLiteral(" verifique su conexión a Internet e intente nuevamente"));
    return false;
  }
  const ValorJSON orden = JSON::Analizar(texto);
  if (orden.esVacio()) {
    avisar(QStringLiteral(
        "No se reconoce el formato de los datos descargados. Favor consulte con el personal técnico"));
    return false;
  }
  DatosPedido d;
  if (!LeerDatosCliente(orden, d)) return false;
  // The header is read, changed in two fields and put back whole, so its other fields keep their
  // values.
  EncabezadoVenta e = venta.Encabezado();
  e.idCliente = d.codigo;
  e.idSede = d.sede;
  venta.Encabezado(e);
  return true;
}

bool clsAPV_Brisca::Destino(QUrl& url, QString& clave) {
  // Checked before anything is asked: the key goes only to an https address.
  const QString servidor = ServidorConfigurado();
  // Both output values may already be filled when the method returns false; use them only after
  // true.
  clave = ClaveAcceso();
  if (servidor.isEmpty() || clave.isEmpty()) {
    avisar(QStringLiteral("La tienda web no está configurada: falta la dirección del servidor o la clave de "
                          "acceso."));
    return false;
  }
  url = QUrl(servidor.contains(QLatin1String("://")) ? servidor : QStringLiteral("https://") + servidor);
  if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty()) {
    avisar(QStringLiteral("La dirección de la tienda web debe empezar por https://: la clave de acceso solo se "
                          "envía cifrada."));
    return false;
  }
  return true;
}

// Returns the order as text. An empty result stands for a cancelled question, a number below 1, a
// failed request or an answer that was not a success.
QString clsAPV_Brisca::DescargarOrden(const QUrl& url, const QString& clave) {
  qint32 numero = 0;
  const QString prompt = QStringLiteral("Favor introduzca el número de la orden que aparece en la Página Web");
  const bool aceptado = pregunta_ ? pregunta_(numero, prompt) : PreguntasDocumento().PedirNumeroEntero(numero, 0, prompt);
  if (!aceptado || numero <= 0) return {};

  clsZelInternet http;
  http.setPostDataEsArchivoXML(false);
  http.setUsarXMLHTTPconPOST(false);
  http.setMaximoBytes(kMaximoBytes);
  // The key is percent-encoded because a "&", "+" or "=" in it would break the form fields: "a&b"
  // travels as "a%26b". The number is plain digits and needs no encoding.
  http.setPostData(QStringLiteral("orden=") + QString::number(numero) + QStringLiteral("&clave=") +
                   QString::fromLatin1(QUrl::toPercentEncoding(clave)));
  // 80 with TLS is taken as TLS's own port.
  if (!http.Obtener_HTTP(url.host(), kRuta, url.port(80), true, true, true)) return {};
  // Only a status starting with 2, such as 200, goes on. Otherwise the page is taken and dropped,
  // so that an error page is never parsed as an order.
  if (!http.RespuestaHTTP().startsWith(u'2')) {
    (void)http.TomarPagina();
    return {};
  }
  return Win1252::utf8ConRespaldo(http.TomarPagina());
}

// Identifies the customer first, then reads the remaining fields, and writes only when they could
// all be read. On false, d may be partly filled and the caller must not use it.
bool clsAPV_Brisca::LeerDatosCliente(const ValorJSON& orden, DatosPedido& d) {
  const ValorJSON cliente = orden[QStringLiteral("cliente")];
  const ValorJSON o = orden[QStringLiteral("orden")];
  // Tested before the type check so that an order the shop does not have gets its own message,
  // apart from the one for malformed data.
  if (cliente.esNulo() || o.esNulo()) {
    avisar(QStringLiteral("No se encontró la orden introducida en el servidor. Verifique el número de orden"));
    return false;
  }
  const QString errorLectura = QStringLiteral("Ocurrió un error de lectura de los datos capturados");
  if (!cliente.esObjeto() || !o.esObjeto()) {
    avisar(errorLectura);
    return false;
  }
  QString campo;
  if (!leer(cliente, "custom_field", false, campo)) {
    avisar(errorLectura);
    return false;
  }
  // Takes the text between :" and "; in the field: from s:3:"J-1"; it takes J-1.
  const QString rif = Texto::ExtraerEntre(campo, QStringLiteral(":\""), QStringLiteral("\";"));
  if (rif.isEmpty()) return false;
  QString pais;
  std::unique_ptr<IInfoFiscalCliente> identidad = FormatoRIF::InfoFiscalCliente(pais);
  if (!identidad) return false;
  identidad->ReconocerRif(rif);
  if (!identidad->EsValido()) {
    avisar(QStringLiteral("No se puede reconocer el valor ") + rif + QStringLiteral(" como cédula o RIF del cliente"));
    return false;
  }
  // The customer's key comes from the recognized identity and not from the text as typed in the
  // shop; escribir looks the customer up by this code.
  d.codigo = identidad->ValorCodigo();
  d.rif = identidad->ValorParaReportes();
  d.personeria = identidad->Personeria();
  d.tipoCliente = identidad->TipoClienteContribuyente();

  // Joined fields: an absent or null member is an empty text.
  auto unir = [&](const ValorJSON& de, std::initializer_list<const char*> claves, bool& ok) {
    QStringList partes;
    for (const char* c : claves) {
      QString p;
      // leer stands before the && so that it runs for each key, and one failure keeps ok false to
      // the end.
      ok = leer(de, c, true, p) && ok;
      partes << p;
    }
    // Empty parts still add their space: "A", "" and "B" give "A  B". LimpiarTexto removes such
    // spaces at the ends and direccion shortens those in the middle.
    return partes.join(u' ');
  };
  auto solo = [&](const ValorJSON& de, const char* clave, bool& ok) {
    QString p;
    ok = leer(de, clave, false, p) && ok;
    return p;
  };
  bool ok = true;
  d.nombre = LimpiarTexto(unir(cliente, {"firstname", "lastname"}, ok), 125);
  // LimpiarTexto is used here for its trim and cut; toLower then undoes its upper case.
  d.email = LimpiarTexto(solo(cliente, "email", ok), 100).toLower();
  d.telefonos = LimpiarTexto(unir(cliente, {"telephone", "fax"}, ok), 125).left(kAnchoTelefonos);
  d.contactoEntrega = LimpiarTexto(unir(o, {"shipping_firstname", "shipping_lastname"}, ok), 125);
  d.direccion = direccion(unir(
      o, {"payment_zone", "payment_address_1", "payment_address_2", "payment_city", "payment_postcode"}, ok));
  // This field is read alone, so a null makes the whole reading fail, while an empty text is
  // accepted and means that there is no zone.
  d.zonaCodigo = LimpiarTexto(solo(o, "payment_zone_id", ok), 12);
  d.zonaNombre = LimpiarTexto(solo(o, "payment_zone", ok), 150).left(kAnchoNombreZona);
  d.telefonosEntrega = LimpiarTexto(unir(o, {"telephone", "fax"}, ok), 125).left(kAnchoTelefonos);
  d.direccionEntrega = direccion(unir(
      o, {"shipping_zone", "shipping_address_1", "shipping_address_2", "shipping_city", "shipping_postcode"}, ok));
  d.zonaEntregaCodigo = LimpiarTexto(solo(o, "shipping_zone_id", ok), 12);
  d.zonaEntregaNombre = LimpiarTexto(solo(o, "shipping_zone", ok), 150).left(kAnchoNombreZona);
  // One check covers the fields read above, so a bad one gives a single message and nothing is
  // written.
  if (!ok) {
    avisar(errorLectura);
    return false;
  }
  if (!GuardarCliente(d)) return false;
  MostrarResumenCliente(d);
  return true;
}

// Both escribir and MostrarResumenCliente decide with this test, so the summary shows a separate
// delivery address exactly when a branch was written for it.
bool clsAPV_Brisca::DireccionesDistintas(const DatosPedido& d) {
  return d.direccionEntrega.trimmed().compare(d.direccion.trimmed(), Qt::CaseInsensitive) != 0;
}

// Keeps only the first error, with its statement, so that later failures do not hide the cause. It
// always returns false, so callers can return its result directly, and it must be called right
// after the failing statement, while UltimoError still refers to it.
bool clsAPV_Brisca::fallo(const QString& sentencia) {
  if (error_.type() == QSqlError::NoError) {
    error_ = base()->UltimoError();
    sentenciaError_ = sentencia;
  }
  return false;
}

// Runs before the customer and branch rows that carry the zone code. Another station can insert
// the same zone between the SELECT and the INSERT; the key error that follows is the case
// GuardarCliente retries.
bool clsAPV_Brisca::AsegurarZona(const QString& codigo, const QString& nombre) {
  // A zone without a code cannot be a row; the customer then has none.
  if (codigo.isEmpty()) return true;
  clsDB& db = *base();
  const QString buscar = QStringLiteral("SELECT idZona FROM Zonas WHERE idZona = ?");
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, buscar, {codigo}, {.avisarError = false})) return fallo(buscar);
  if (!rs.Eof()) return true;  // an existing zone keeps its name
  const QString insertar = QStringLiteral("INSERT INTO Zonas (idZona, Descripcion) VALUES (?, ?)");
  if (!db.EjecutarSQLParam(insertar, nullptr, {codigo, db.Sintaxis().ValorStrg(nombre, true)},
                           {.avisarError = false}))
    return fallo(insertar);
  return true;
}

// The body of the transaction: a false return means that the writes must not be confirmed. It sets
// d.sede to the main branch and replaces it only when the delivery address differs.
bool clsAPV_Brisca::escribir(DatosPedido& d, bool& nuevo) {
  clsDB& db = *base();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  auto texto = [&s](const QString& t) { return s.ValorStrg(t, true); };
  nuevo = false;
  d.sede = SedesCliente::Principal();

  if (!AsegurarZona(d.zonaCodigo, d.zonaNombre)) return false;
  if (!AsegurarZona(d.zonaEntregaCodigo, d.zonaEntregaNombre)) return false;

  const QString buscar = QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente = ?");
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, buscar, {d.codigo}, {.avisarError = false})) return fallo(buscar);
  nuevo = rs.Eof();
  rs.Close();
  // One list serves both statements, so its order must match both. The customer code comes last
  // because it is the ninth INSERT column and also the WHERE value of the UPDATE; the other three
  // INSERT columns are written into the text itself.
  const QVariantList valores{texto(d.nombre), texto(d.direccion), texto(d.email),    texto(d.rif),
                             texto(d.telefonos), d.personeria,     d.tipoCliente,     texto(d.zonaCodigo),
                             d.codigo};
  QString sql;
  if (nuevo) {
    QDateTime ahora = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
    // Falls back to this station's clock when the server's time is not valid.
    if (!ahora.isValid()) ahora = QDateTime::currentDateTime();
    sql = QStringLiteral(
              "INSERT INTO Clientes (Descripcion, Direccion, email, RIF, Telefonos, PersoneriaCliente, TipoCliente, "
              "idZona, idCliente, Activo, FechaInicio, idGrupoCliente) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ") +
          s.sTrue() + s.Sep() + s.Fecha(ahora, true) + QStringLiteral(", 'DEF')");
  } else {
    // An existing customer becomes active again but keeps its FechaInicio and idGrupoCliente,
    // which are set only on insertion.
    sql = QStringLiteral(
              "UPDATE Clientes SET Descripcion = ?, Direccion = ?, email = ?, RIF = ?, Telefonos = ?, "
              "PersoneriaCliente = ?, TipoCliente = ?, idZona = ?, Activo = ") +
          s.sTrue() + QStringLiteral(" WHERE idCliente = ?");
  }
  if (!db.EjecutarSQLParam(sql, nullptr, valores, {.avisarError = false})) return fallo(sql);

  if (nuevo) {
    SedesCliente sedes(db);
    if (!sedes.AsegurarSedePrincipalCliente(d.codigo, false, false)) {
      // The error comes from the SedesCliente object and is copied here, because fallo would ask
      // the database instead.
      error_ = sedes.UltimoError();
      return false;
    }
  }

  if (!DireccionesDistintas(d)) return true;
  const QString buscarSede = QStringLiteral("SELECT idSede FROM ClientesSedes WHERE idCliente = ? AND Direccion = ?");
  clsRecordset sedeRs;
  // The address passes through the same conversion as when it is written, so a repeated order to
  // the same address finds its branch and updates it instead of adding another.
  if (!db.AbrirRsParam(sedeRs, buscarSede, {d.codigo, texto(d.direccionEntrega)}, {.avisarError = false}))
    return fallo(buscarSede);
  const QString existente = sedeRs.Eof() ? QString() : clsRecordset::TextoDe(sedeRs.Valor(0));
  sedeRs.Close();
  // Six values in the column order of both branch statements. The branch code is added later as
  // the seventh, because it is known only after the choice between new and existing.
  const QVariantList datosSede{texto(d.direccionEntrega), texto(d.zonaEntregaNombre.left(25)),
                               texto(d.telefonosEntrega), texto(d.contactoEntrega), texto(d.zonaEntregaCodigo),
                               d.codigo};
  QString sqlSede;
  QVariantList parametros = datosSede;
  if (existente.isEmpty()) {
    SedesCliente sedes(db);
    d.sede = sedes.NuevoCodigoSedeCliente(d.codigo);
    if (d.sede.isEmpty()) {
      error_ = sedes.UltimoError();
      return false;
    }
    sqlSede = QStringLiteral(
        "INSERT INTO ClientesSedes (Direccion, Descripcion, Telefonos, PersonaContacto, idZona, idCliente, idSede) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
  } else {
    d.sede = existente;
    sqlSede = QStringLiteral(
        "UPDATE ClientesSedes SET Direccion = ?, Descripcion = ?, Telefonos = ?, PersonaContacto = ?, idZona = ? "
        "WHERE idCliente = ? AND idSede = ?");
  }
  parametros << d.sede;
  if (!db.EjecutarSQLParam(sqlSede, nullptr, parametros, {.avisarError = false})) return fallo(sqlSede);
  return true;
}

bool clsAPV_Brisca::GuardarCliente(DatosPedido& d) {
  clsDB& db = *base();
  // Another station writing the same zone, customer or branch at the same
  // moment makes one of the two inserts fail on its key: the loser runs the
  // transaction once more and then finds the other's rows.
  for (int intento = 0; intento < 2; ++intento) {
    // Cleared on each pass: fallo keeps the first error it sees, so the second pass would
    // otherwise be judged by the error of the first.
    error_ = {};
    sentenciaError_.clear();
    // Each pass works on a copy, so a failed one leaves no branch code behind in d; the copy
    // replaces d only once the transaction is confirmed.
    DatosPedido copia = d;
    bool nuevo = false;
    const clsDB::FinTransaccion fin = db.EjecutarTransaccion([&] { return escribir(copia, nuevo); });
    if (fin == clsDB::FinTransaccion::Confirmada) {
      d = copia;
      return true;
    }
    // Covers a transaction that failed without any step recording an error.
    if (error_.type() == QSqlError::NoError) error_ = db.UltimoError();
    const auto tipo = RestriccionesSQL::Clasificar(error_, db.SintaxisSQL() == esSQL_MySQL, sentenciaError_);
    // Only a duplicate key on the first pass is tried again; any other error, or a second
    // duplicate, is shown to the user.
    if (tipo == RestriccionesSQL::Tipo::YaExiste && intento == 0) continue;
    QString texto = RestriccionesSQL::Texto(tipo);
    if (texto.isEmpty()) texto = error_.text();
    if (texto.trimmed().isEmpty()) texto = QStringLiteral("No se pudo guardar el cliente de la orden.");
    avisar(texto);
    return false;
  }
  return false;
}

// With equal addresses a single block serves billing and delivery, and the delivery telephones are
// not shown.
void clsAPV_Brisca::MostrarResumenCliente(const DatosPedido& d) {
  const bool distintas = DireccionesDistintas(d);
  QString t = QStringLiteral("(") + d.rif + QStringLiteral(") ") + d.nombre + kCrLf;
  t += QStringLiteral("e-mail: ") + d.email + kCrLf + kCrLf;
  t += distintas ? QStringLiteral("Dirección facturación: ") : QStringLiteral("Dirección facturación y entrega: ");
  t += kCrLf + d.direccion + kCrLf + QStringLiteral("Teléfonos: ") + d.telefonos;
  if (distintas) {
    t += kCrLf + kCrLf + QStringLiteral("Dirección entrega: ") + kCrLf + d.direccionEntrega + kCrLf +
         QStringLiteral("Teléfonos: ") + d.telefonosEntrega;
  }
  ServicioMensajes::MsgBox(t, vb::Information, QStringLiteral("Cliente descargado"));
}
