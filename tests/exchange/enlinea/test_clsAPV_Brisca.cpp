// The web shop's order taken at F12: the order reader over HTTPS, the
// customer, its zones and its delivery branch written on each engine, and
// what the user is told on each way out.
#include <gtest/gtest.h>

#include "PruebaTiendaBrisca.h"
#include "archivos/FileTool.h"
#include "cifrado/SecretosInstalacion.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {

// An order of the shop, in UTF-8; the tax id "V-12345678" sits in the
// custom field as the shop writes it.
QByteArray orden(const QByteArray& nombre = "Pe\xc3\xb1" "a", const QByteArray& entrega = "Calle 2",
                 const QByteArray& email = "\"Ana@Ejemplo.COM\"") {
  // The arguments go into the JSON as they are, without escaping: the e-mail brings its own quotes
  // so that a test can pass null, and the name may carry bytes that are not UTF-8. The fixed
  // fields mix the forms a reader has to take: a zone id as number (14) and as text ("1"), a
  // postcode as text and as number (1010), null and empty address lines, and an accent as an
  // escape beside others as raw bytes.
  return "{\"cliente\":{\"firstname\":\"" + nombre +
         "\",\"lastname\":\"G\\u00f3mez\",\"email\":" + email +
         ",\"telephone\":\"0212-5551234\",\"fax\":null,"
         "\"custom_field\":\"{\\\"1\\\":\\\"V-12345678\\\";}\"},"
         "\"orden\":{\"payment_zone\":\"Miranda\",\"payment_zone_id\":14,\"payment_address_1\":\"Av. Principal\","
         "\"payment_address_2\":\"\",\"payment_city\":\"Los Teques\",\"payment_postcode\":\"1201\","
         "\"shipping_firstname\":\"Luis\",\"shipping_lastname\":\"Pe\xc3\xb1" "a\",\"shipping_zone\":\"Distrito "
         "Capital\",\"shipping_zone_id\":\"1\",\"shipping_address_1\":\"" +
         entrega +
         "\",\"shipping_address_2\":null,\"shipping_city\":\"Caracas\",\"shipping_postcode\":1010,"
         "\"telephone\":\"0414\",\"fax\":\"\"}}";
}

// Adds nothing to its base; it gives the parameterised tests below the suite name that the
// instantiation near the end refers to.
class TiendaBrisca : public PruebaTiendaBrisca {};

TEST_P(TiendaBrisca, ClienteNuevoConSedeDeEntrega) {
  responder(orden());
  ASSERT_TRUE(adquirir());

  // The key goes in the body of an HTTPS POST, with the order number.
  ASSERT_EQ(servidor_->peticiones().size(), 1);
  EXPECT_EQ(servidor_->peticiones().first().metodo, "POST");
  // Called without a number, adquirir() asks for order 57, which is why the body carries it.
  EXPECT_EQ(servidor_->peticiones().first().cuerpo, QByteArray("orden=57&clave=") + kClave);
  EXPECT_EQ(seguridad_->pedidos, QList<qint32>{clsAPV_Brisca::kPermisoClientes});

  // The expected customer code and tax id come from the same class fed with the order's id, so
  // this test ties the stored values to that class and not to a spelled-out format.
  clsInfoFiscalClienteVE ve;
  ve.ReconocerRif(QStringLiteral("V-12345678"));
  const QString codigo = ve.ValorCodigo();
  // The common tail of the queries on the customer; each check puts its own column in front.
  const QString c = QStringLiteral(" FROM Clientes WHERE idCliente = '") + codigo + u'\'';
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion") + c).toString(), QStringLiteral("PEÑA GÓMEZ"));
  EXPECT_EQ(valor(QStringLiteral("SELECT email") + c).toString(), QStringLiteral("ana@ejemplo.com"));
  EXPECT_EQ(valor(QStringLiteral("SELECT RIF") + c).toString(), ve.ValorParaReportes());
  // The empty second line leaves a double space, made one.
  EXPECT_EQ(valor(QStringLiteral("SELECT Direccion") + c).toString(),
            QStringLiteral("MIRANDA AV. PRINCIPAL LOS TEQUES 1201"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Telefonos") + c).toString(), QStringLiteral("0212-5551234"));
  EXPECT_EQ(valor(QStringLiteral("SELECT idZona") + c).toString(), QStringLiteral("14"));
  EXPECT_EQ(valor(QStringLiteral("SELECT idGrupoCliente") + c).toString(), QStringLiteral("DEF"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Activo") + c).toInt(), 1);
  // The delivery zone is stored as well, although the customer itself carries only the billing
  // zone, 14.
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Zonas WHERE idZona = '1'")).toString(),
            QStringLiteral("DISTRITO CAPITAL"));

  // The main branch and the delivery branch.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ClientesSedes WHERE idCliente = '") + codigo + u'\'').toInt(), 2);
  const QString s = QStringLiteral(" FROM ClientesSedes WHERE idSede = '000001S'");
  // Zone, first line, second line, city and postcode in that order: the null second line leaves no
  // trace, and the postcode sent as the number 1010 ends up as text.
  EXPECT_EQ(valor(QStringLiteral("SELECT Direccion") + s).toString(),
            QStringLiteral("DISTRITO CAPITAL CALLE 2 CARACAS 1010"));
  // The contact is the person of the shipping fields, who is not the customer.
  EXPECT_EQ(valor(QStringLiteral("SELECT PersonaContacto") + s).toString(), QStringLiteral("LUIS PEÑA"));
  // This telephone comes from the order's own part; the customer keeps the one from the customer
  // part.
  EXPECT_EQ(valor(QStringLiteral("SELECT Telefonos") + s).toString(), QStringLiteral("0414"));
  EXPECT_EQ(valor(QStringLiteral("SELECT idZona") + s).toString(), QStringLiteral("1"));

  EXPECT_EQ(venta_->Encabezado().idCliente, codigo);
  EXPECT_EQ(venta_->Encabezado().idSede, QStringLiteral("000001S"));

  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Cliente descargado"));
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("(") + ve.ValorParaReportes() +
                QStringLiteral(") PEÑA GÓMEZ\r\ne-mail: ana@ejemplo.com\r\n\r\nDirección facturación: \r\n"
                               "MIRANDA AV. PRINCIPAL LOS TEQUES 1201\r\nTeléfonos: 0212-5551234\r\n\r\n"
                               "Dirección entrega: \r\nDISTRITO CAPITAL CALLE 2 CARACAS 1010\r\nTeléfonos: 0414"));
}

TEST_P(TiendaBrisca, SegundaVezActualizaYHallaLaSedePorSuDireccion) {
  // Counted beforehand because the checks below compare differences, whatever rows the database
  // starts with. After two acquisitions there is one more customer and two more branches, the main
  // one and the delivery one, all from the first pass.
  const int clientes = cuenta(QStringLiteral("Clientes"));
  const int sedes = cuenta(QStringLiteral("ClientesSedes"));
  responder(orden());
  ASSERT_TRUE(adquirir());
  // The billing zone renamed by the shop keeps its name here; the customer's
  // name and address follow the order; the delivery address, in other case,
  // finds its branch.
  QByteArray otra = orden("Mar\xc3\xad" "a");
  // Only the name changes and the id stays 14, so the order still points at the stored zone. The
  // customer's address is built from the order's text, hence "EDO MIRANDA" there while the zone
  // remains "MIRANDA".
  otra.replace("\"payment_zone\":\"Miranda\"", "\"payment_zone\":\"Edo Miranda\"");
  otra.replace("Calle 2", "calle 2");
  responder(otra);
  ASSERT_TRUE(adquirir());
  EXPECT_EQ(cuenta(QStringLiteral("Clientes")), clientes + 1);
  EXPECT_EQ(cuenta(QStringLiteral("ClientesSedes")), sedes + 2);
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Zonas WHERE idZona = '14'")).toString(),
            QStringLiteral("MIRANDA"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Direccion FROM Clientes WHERE idCliente = '") + venta_->Encabezado().idCliente +
                  u'\'').toString(),
            QStringLiteral("EDO MIRANDA AV. PRINCIPAL LOS TEQUES 1201"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = '") + venta_->Encabezado().idCliente +
                  u'\'').toString(),
            QStringLiteral("MARÍA GÓMEZ"));
  EXPECT_EQ(venta_->Encabezado().idSede, QStringLiteral("000001S"));
}

TEST_P(TiendaBrisca, MismaDireccionSinSedeDeEntrega) {
  // Only the five address texts are made equal. The shipping zone id stays "1" against 14 for
  // billing, and the recipient and telephone still differ, so what decides that there is no
  // delivery branch is the address text.
  QByteArray o = orden();
  // The same address as the billing one, in other case.
  o.replace("\"shipping_zone\":\"Distrito Capital\"", "\"shipping_zone\":\"miranda\"");
  o.replace("\"shipping_address_1\":\"Calle 2\"", "\"shipping_address_1\":\"av. principal\"");
  o.replace("\"shipping_address_2\":null", "\"shipping_address_2\":\"\"");
  o.replace("\"shipping_city\":\"Caracas\"", "\"shipping_city\":\"Los Teques\"");
  o.replace("\"shipping_postcode\":1010", "\"shipping_postcode\":\"1201\"");
  responder(o);
  const int sedes = cuenta(QStringLiteral("ClientesSedes"));
  ASSERT_TRUE(adquirir());
  EXPECT_EQ(cuenta(QStringLiteral("ClientesSedes")), sedes + 1);  // the main branch only
  // Without a delivery branch the sale's header holds "DEF" as its branch.
  EXPECT_EQ(venta_->Encabezado().idSede, QStringLiteral("DEF"));
  ASSERT_FALSE(mensajes_.preguntas().empty());
  // One heading then serves for both addresses, and the separate delivery heading must be gone.
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("Dirección facturación y entrega: ")));
  EXPECT_FALSE(mensajes_.ultima().texto.contains(QStringLiteral("Dirección entrega: ")));
}

TEST_P(TiendaBrisca, BytesWindows1252EnLaRespuesta) {
  // The shop sent "Peña" as one 1252 byte: not UTF-8, read as 1252.
  responder(orden("Pe\xf1" "a"));
  ASSERT_TRUE(adquirir());
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = '") + venta_->Encabezado().idCliente +
                  u'\'').toString(),
            QStringLiteral("PEÑA GÓMEZ"));
}

// The ways out before any write: what is shown, and that nothing is written
// and the sale keeps its customer.
TEST_P(TiendaBrisca, SalidasSinEscribir) {
  struct Caso {
    const char* nombre;
    QByteArray respuesta;
    qint32 numero;
    const char* mensaje;  // empty: nothing shown
    bool pide;            // the shop is asked
  };
  QByteArray sinRif = orden();
  // Leaves the quotes of the custom field's entry with nothing between them. This is the one case
  // that ends without a message, unlike the id "ABC", which is quoted back to the user.
  sinRif.replace("V-12345678", "");
  QByteArray rifMalo = orden();
  rifMalo.replace("V-12345678", "ABC");
  const Caso casos[] = {
      {"order not found", "{\"cliente\":{\"email\":\"a\"},\"orden\":null}", 57,
       "No se encontró la orden introducida en el servidor. Verifique el número de orden", true},
      {"no JSON", "<html>Error</html>", 57,
       "No se reconoce el formato de los datos descargados. Favor consulte con el personal técnico", true},
      {"prompt cancelled", orden(), 0,
       "No se logró la conexión con el servidor\r\n\r\n verifique su conexión a Internet e intente nuevamente", false},
      {"no tax id in the custom field", sinRif, 57, "", true},
      {"tax id not valid", rifMalo, 57, "No se puede reconocer el valor ABC como cédula o RIF del cliente", true},
      {"null e-mail", orden("Ana", "Calle 2", "null"), 57, "Ocurrió un error de lectura de los datos capturados",
       true},
      {"cliente is a list", "{\"cliente\":[1],\"orden\":{}}", 57,
       "Ocurrió un error de lectura de los datos capturados", true},
  };
  const int clientes = cuenta(QStringLiteral("Clientes"));
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // Cleared in each round so that the count of one message below belongs to this case alone.
    mensajes_.limpiar();
    // The server's list of requests grows over the cases, so each one is judged by the difference:
    // 1 when the shop is asked, 0 when the prompt is cancelled.
    const auto antes = servidor_->peticiones().size();
    responder(k.respuesta);
    EXPECT_FALSE(adquirir(k.numero));
    EXPECT_EQ(servidor_->peticiones().size() - antes, k.pide ? 1 : 0);
    // An empty text starts with its terminating NUL, which makes the condition false: no message
    // is expected.
    if (*k.mensaje) {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8(k.mensaje));
      EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Velmora"));
    } else {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    }
    EXPECT_EQ(cuenta(QStringLiteral("Clientes")), clientes);
    // The condition travels with the table name in the argument. Zones 1 and 14 are those of
    // orden(), and neither may appear, even in the cases that start from a complete order.
    EXPECT_EQ(cuenta(QStringLiteral("Zonas WHERE idZona IN ('1', '14')")), 0);
    EXPECT_EQ(venta_->Encabezado().idCliente, QStringLiteral("DEF"));
  }
}

// The key never leaves over plain HTTP, and nothing is asked without the
// right to write customers.
TEST_P(TiendaBrisca, ClaveSoloPorHttpsYPermiso) {
  // Prepared once for the whole test: the two refused attempts send no request, so the last
  // attempt is the first to reach the server and the total ends at 1.
  responder(orden());
  ASSERT_TRUE(clsAPV_Brisca::GuardarServidor(QStringLiteral("http://localhost:") +
                                             QString::number(servidor_->puerto())));
  EXPECT_FALSE(adquirir());
  EXPECT_TRUE(servidor_->peticiones().isEmpty());
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("https://")));

  // The address without a scheme is set already here, but the missing right stops this attempt
  // first, without a message. The same address then serves for the attempt that succeeds.
  ASSERT_TRUE(clsAPV_Brisca::GuardarServidor(QStringLiteral("localhost:") + QString::number(servidor_->puerto())));
  seguridad_->permitir = false;
  mensajes_.limpiar();
  EXPECT_FALSE(adquirir());
  EXPECT_TRUE(servidor_->peticiones().isEmpty());
  EXPECT_TRUE(mensajes_.preguntas().empty());
  seguridad_->permitir = true;
  // A bare host is https.
  EXPECT_TRUE(adquirir());
  EXPECT_EQ(servidor_->peticiones().size(), 1);
}

// A write that fails half-way leaves nothing: the zones and the customer
// written before it go back with it, and the sale keeps its customer.
TEST_P(TiendaBrisca, UnFalloAMitadNoDejaNada) {
  const int clientes = cuenta(QStringLiteral("Clientes"));
  const int zonas = cuenta(QStringLiteral("Zonas"));
  {
    // The inner block ends the query object before the acquisition starts on the database.
    QSqlQuery q(db());
    // With the checks on, MariaDB refuses to drop a table that foreign keys of others refer to.
    // The setting belongs to the session, so it is turned on again before the order is written.
    if (motor() == MotorPrueba::MariaDB) ASSERT_TRUE(q.exec(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0")));
    // With its table gone, the write of the branches is the step that fails.
    ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE ClientesSedes"))) << q.lastError().text().toStdString();
    if (motor() == MotorPrueba::MariaDB) ASSERT_TRUE(q.exec(QStringLiteral("SET FOREIGN_KEY_CHECKS = 1")));
  }
  responder(orden());
  EXPECT_FALSE(adquirir());
  // Equal counts show that the rows were undone and not merely left without their branch.
  EXPECT_EQ(cuenta(QStringLiteral("Clientes")), clientes);
  EXPECT_EQ(cuenta(QStringLiteral("Zonas")), zonas);
  EXPECT_EQ(venta_->Encabezado().idCliente, QStringLiteral("DEF"));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().estilo, vb::Exclamation);
}

// TEST_P only declares the tests above; this instantiation is what makes them run, on each engine.
VELMORA_EN_CADA_MOTOR(TiendaBrisca);

TEST(TiendaBriscaInstalacion, SoloConLaDireccionDeLaTienda) {
  EntornoTemporal entorno;
  // The registry of services outlives a single test, so one left by an earlier test would make the
  // next check fail. It is withdrawn again at the end for the same reason.
  RegistroServicios::Retirar<IAdquisicionPedidoVenta>();
  clsAPV_Brisca::Instalar();
  // With no shop address stored, Instalar() registers nothing; the same call does so once the
  // address is there.
  EXPECT_FALSE(RegistroServicios::Instalado<IAdquisicionPedidoVenta>());
  ASSERT_TRUE(clsAPV_Brisca::GuardarServidor(QStringLiteral("https://tienda.example")));
  clsAPV_Brisca::Instalar();
  // The service is obtained by its interface, so the cast is needed to tell that this class, and
  // not another implementation, was installed.
  EXPECT_NE(dynamic_cast<clsAPV_Brisca*>(RegistroServicios::obtener<IAdquisicionPedidoVenta>().get()), nullptr);
  RegistroServicios::Retirar<IAdquisicionPedidoVenta>();
}

TEST(TiendaBriscaInstalacion, LaClaveSeGuardaSellada) {
  EntornoTemporal entorno;
  ASSERT_TRUE(clsAPV_Brisca::GuardarClaveAcceso(QStringLiteral("Clave123")));
  QVariant v;
  // Reads the stored value directly, not through ClaveAcceso(), which gives back the plain key:
  // only this way can the test see that what is kept is sealed and does not contain the key.
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            QStringLiteral("ConsultasInternet"), QStringLiteral("ClaveTiendaWeb"), v,
                                            eCadena, QString());
  EXPECT_TRUE(SecretosInstalacion::esSellado(v.toString()));
  EXPECT_FALSE(v.toString().contains(QStringLiteral("Clave123")));
  EXPECT_EQ(clsAPV_Brisca::ClaveAcceso(), QStringLiteral("Clave123"));
}

TEST(TiendaBriscaTextos, LimpiarTexto) {
  // Only spaces are trimmed. The tab at the end stays, and it shields the space before it, which
  // is no longer at the edge.
  EXPECT_EQ(clsAPV_Brisca::LimpiarTexto(QStringLiteral("  peña \t"), 125), QStringLiteral("PEÑA \t"));
  EXPECT_EQ(clsAPV_Brisca::LimpiarTexto(QString(130, u'a'), 125), QString(125, u'A'));
  // The trim comes before the cut: cutting " ab " to one character first would leave just the
  // space, and the result would be empty instead of "A".
  EXPECT_EQ(clsAPV_Brisca::LimpiarTexto(QStringLiteral(" ab "), 1), QStringLiteral("A"));
}

}  // namespace
