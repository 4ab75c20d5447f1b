// The e-mail window's sending side: the recipient of each kind, the users'
// two lists, the stored address confirmed before the send, the letter sent
// to the stand-in, and the messages of a failure.
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTimer>

#include "PruebaCorreoVentana.h"
#include "ServidorSMTPDePrueba.h"
#include "enlinea/CartaCorreo.h"

namespace {

// The decoded HTML body of a recorded message.
QString HTML(const QByteArray& datos) {
  // The message must have an HTML part in base64. The search goes from that part's header to the
  // blank line that ends its headers, then to the next boundary, or to the end of the data if none
  // follows. The 4 skips the blank line's own CR LF CR LF: with inicio 100 and fin 180, the 76
  // bytes from 104 are decoded. Line breaks inside the base64 are ignored by fromBase64.
  const qsizetype i = datos.indexOf("Content-Type: text/html");
  const qsizetype inicio = datos.indexOf("\r\n\r\n", i);
  qsizetype fin = datos.indexOf("\r\n--", inicio);
  if (fin < 0) fin = datos.size();
  return QString::fromUtf8(QByteArray::fromBase64(datos.mid(inicio + 4, fin - inicio - 4)));
}

// Port 0 makes the system choose a free port. The listener is destroyed on return, so the number
// handed back belongs to a port where this test no longer listens and a connection attempt fails.
qint32 PuertoCerrado() {
  QTcpServer s;
  s.listen(QHostAddress::LocalHost, 0);
  return s.serverPort();
}

class frmEnvioEmailRedaccion : public PruebaCorreoVentana {
 protected:
  void SetUp() override {
    PruebaCorreoVentana::SetUp();
    // A skip or a fatal failure in the base only leaves the base's own SetUp. Without this check
    // the inserts below would run against a database that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, email) VALUES ('C1', 'HIELOS PEÑA', "
                       "'compras@pena.com')"));
    // The email column is left out so that it stays NULL: C2 is the customer with no address on
    // record.
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C2', 'SIN CORREO')"));
    sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion, email) VALUES ('P1', 'GAS SA', "
                       "'ventas@gas.com')"));
    // Users without an address are not listed in the window, so clearing the existing ones leaves
    // only the users added below in the two lists.
    sql(QStringLiteral("UPDATE Usuarios SET email = NULL"));
    // The four cover the combinations the lists depend on: Ana gets copies, Beto gets managerial
    // mail, Carla gets neither. Dario has both flags but no address and must not appear in either
    // list.
    const struct {
      const char* id;
      const char* nombre;
      const char* email;
      int copia;
      int gerencial;
    } usuarios[] = {{"U1", "Ana", "ana@x.com", 1, 0},
                    {"U2", "Beto", "beto@x.com", 0, 1},
                    {"U3", "Carla", "carla@x.com", 0, 0},
                    {"U4", "Dario", nullptr, 1, 1}};
    // A missing address is bound as a null QVariant of string type, so the column receives NULL
    // and not an empty string.
    for (const auto& u : usuarios)
      sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion, email, RecibeCopiaDeEmailEnviados, "
                         "RecibeEmailGerencial) VALUES (?, ?, ?, ?, ?)"),
          {QString::fromUtf8(u.id), QString::fromUtf8(u.nombre),
           u.email ? QVariant(QString::fromUtf8(u.email)) : QVariant(QMetaType::fromType<QString>()), u.copia,
           u.gerencial});
  }
  // Gives each name of list n, with \"*\" added when it is ticked. Sorting makes the comparison
  // independent of the order in which the window lists the users.
  QStringList lista(frmEnvioEmail& f, int n) {
    QStringList r;
    auto* l = hijo<QListWidget>(f, n == 0 ? "lbUsuarioDest0" : "lbUsuarioDest1");
    for (int i = 0; i < l->count(); ++i)
      r << l->item(i)->text() + (l->item(i)->checkState() == Qt::Checked ? QStringLiteral("*") : QString());
    std::sort(r.begin(), r.end());
    return r;
  }
  // NULL comes back as a word of its own, so an address never stored can be told from one stored
  // empty.
  QString emailCliente(const char* id) {
    const QVariant v = valor(QStringLiteral("SELECT email FROM Clientes WHERE idCliente = ?"), {QString::fromUtf8(id)});
    return v.isNull() ? QStringLiteral("NULL") : v.toString();
  }
};

TEST_P(frmEnvioEmailRedaccion, DestinatarioSegunTipo) {
  // A complete account is needed for the compose view to come up; without one, a user allowed to
  // configure lands in the settings view.
  cuentaLocal(25);
  struct Caso {
    const char* nombre;
    int tipo;
    const char* clave;
    const char* email;
    const char* explicacion;
    int panel;
  };
  // The type chooses the source of the address: 2 a customer, 3 a supplier, 9 none, and 1 the user
  // lists, which have a panel of their own. A customer code that does not exist is no failure: the
  // window opens with no address, and the empty name leaves two blanks before \"()\".
  const Caso casos[] = {
      {"cliente", 2, "C1", "compras@pena.com",
       "Favor confirme la dirección email registrada al cliente HIELOS PEÑA (C1).", 0},
      {"cliente inexistente", 2, "NO", "", "Favor confirme la dirección email registrada al cliente  ().", 0},
      {"cliente sin correo", 2, "C2", "", "Favor confirme la dirección email registrada al cliente SIN CORREO (C2).",
       0},
      {"proveedor", 3, "P1", "ventas@gas.com",
       "Favor confirme la dirección email registrada al proveedor GAS SA (P1).", 0},
      {"libre", 9, "", "", "", 0},
      {"usuarios", 1, "", "", "", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    frmEnvioEmail f(estacion_);
    ASSERT_TRUE(f.PrepararFormDestinatarioOK(c.tipo, QString::fromUtf8(c.clave), false));
    EXPECT_EQ(f.VistaActual(), frmEnvioEmail::kVistaRedaccion);
    EXPECT_EQ(f.PanelDestinatario(), c.panel);
    EXPECT_EQ(hijo<QLineEdit>(f, "txtEmail")->text(), QString::fromUtf8(c.email));
    EXPECT_EQ(hijo<QLabel>(f, "lblExplicacionDestinatario")->text(), QString::fromUtf8(c.explicacion));
  }
}

TEST_P(frmEnvioEmailRedaccion, ListasDeUsuariosSegunReporteGerencial) {
  cuentaLocal(25);
  struct Caso {
    bool gerencial;
    QStringList fijados, otros;
    const char* destinatarios;
  };
  // The first list comes ticked and the second unticked. Ana is in the first because she receives
  // copies, and Beto moves there only for a managerial report. A null destinatarios skips the
  // check of the joined addresses.
  const Caso casos[] = {
      {false, {"Ana*"}, {"Beto", "Carla"}, "ana@x.com"},
      {true, {"Ana*", "Beto*"}, {"Carla"}, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.gerencial);
    frmEnvioEmail f(estacion_);
    ASSERT_TRUE(f.PrepararFormDestinatarioOK(1, QString(), c.gerencial));
    EXPECT_EQ(lista(f, 0), c.fijados);
    EXPECT_EQ(lista(f, 1), c.otros);
    if (c.destinatarios) {
      EXPECT_EQ(f.Destinatarios(), QString::fromUtf8(c.destinatarios));
    }
  }
  // Checked users of both lists: list 0 first, joined with "; ".
  frmEnvioEmail f(estacion_);
  ASSERT_TRUE(f.PrepararFormDestinatarioOK(1, QString(), false));
  auto* otros = hijo<QListWidget>(f, "lbUsuarioDest1");
  for (int i = 0; i < otros->count(); ++i) otros->item(i)->setCheckState(Qt::Checked);
  const QStringList partes = f.Destinatarios().split(QStringLiteral("; "));
  ASSERT_EQ(partes.size(), 3);
  EXPECT_EQ(partes.first(), QStringLiteral("ana@x.com"));
  // Only the first place is fixed, since list 0 holds Ana alone. The two from the other list are
  // compared as a set because their order does not matter here.
  EXPECT_EQ(QSet<QString>(partes.begin() + 1, partes.end()),
            (QSet<QString>{QStringLiteral("beto@x.com"), QStringLiteral("carla@x.com")}));
  // Nobody checked: refused with the message, nothing sent.
  ServidorSMTPDePrueba s(ServidorSMTPDePrueba::Modo::Plano);
  // The account now points at the running server, so zero connections means the refusal came
  // before the network was touched.
  cuentaLocal(s.puerto());
  frmEnvioEmail g(estacion_);
  ASSERT_TRUE(g.PrepararFormDestinatarioOK(1, QString(), false));
  // Ana is the only entry of this list in a report that is not managerial, so unticking item 0
  // leaves nobody chosen.
  hijo<QListWidget>(g, "lbUsuarioDest0")->item(0)->setCheckState(Qt::Unchecked);
  pulsar(g, "bEnviarCorreo");
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Debe seleccionar al menos un usuario destinatario"));
  EXPECT_EQ(s.conexiones(), 0);
  EXPECT_FALSE(g.Enviado);
}

// A report goes to typed addresses as well as to the program's users, or
// to typed addresses alone; a typed text that is no address is named and
// nothing is sent; the PDF arrives as a PDF under the document's subject.
TEST_P(frmEnvioEmailRedaccion, UnReporteVaTambienAUnaDireccionEscrita) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("Ventas del día.pdf"));
  {
    // The inner block closes the file, which writes its bytes to disk before the window attaches
    // it.
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 prueba");
  }
  const struct Caso {
    const char* caso;
    bool conUsuario;
    const char* escritas;
    QList<QByteArray> destinatarios;  // empty: refused
    const char* mensaje;
  } casos[] = {
      {"typed and a user", true, "contador@estudio.com; Socio@Ejemplo.com", {"ana@x.com", "contador@estudio.com", "socio@ejemplo.com"}, ""},
      {"typed alone", false, "contador@estudio.com, contador@estudio.com", {"contador@estudio.com"}, ""},
      {"a typed text that is no address", true, "contador@estudio.com; nadie", {}, "La dirección e-mail \"nadie\" no es válida."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    mensajes_.limpiar();
    // A new server for each case starts its counts at zero, so they can be compared with fixed
    // numbers.
    ServidorSMTPDePrueba s(ServidorSMTPDePrueba::Modo::Plano);
    cuentaLocal(s.puerto());
    frmEnvioEmail f(estacion_);
    ASSERT_TRUE(f.PrepararFormDestinatarioOK(1, QString(), false));
    if (!c.conUsuario) hijo<QListWidget>(f, "lbUsuarioDest0")->item(0)->setCheckState(Qt::Unchecked);
    hijo<QLineEdit>(f, "txtOtrasDirecciones")->setText(QString::fromUtf8(c.escritas));
    f.AgregarAdjunto(pdf);
    f.Asunto = QStringLiteral("Ventas del día");
    pulsar(f, "bEnviarCorreo");
    if (c.destinatarios.isEmpty()) {
      EXPECT_FALSE(f.Enviado);
      EXPECT_EQ(s.conexiones(), 0);
      ASSERT_FALSE(mensajes_.preguntas().empty());
      EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8(c.mensaje));
      continue;
    }
    EXPECT_TRUE(f.Enviado);
    ASSERT_EQ(s.correos().size(), 1);
    QList<QByteArray> vistos = s.correos()[0].destinatarios;
    // Lower case and sorting leave the case and the order of the recipients out of the comparison.
    // The table's lists are therefore written in lower case and alphabetical order.
    for (QByteArray& v : vistos) v = v.toLower();
    std::sort(vistos.begin(), vistos.end());
    EXPECT_EQ(vistos, c.destinatarios);
    const QByteArray& datos = s.correos()[0].datos;
    EXPECT_TRUE(datos.contains("Content-Type: application/pdf; name=")) << datos.left(2000).toStdString();
    // \"Ventas del día\" is 15 bytes in UTF-8 and so 20 characters in base64, short enough to
    // travel as one encoded word and be found in one piece.
    EXPECT_TRUE(datos.contains("Subject: =?UTF-8?B?" + QStringLiteral("Ventas del día").toUtf8().toBase64()))
        << datos.left(400).toStdString();
  }
}

// The customer's address stored before the send, the letter as it arrives.
TEST_P(frmEnvioEmailRedaccion, EnviaLaCartaYGuardaLaDireccion) {
  ServidorSMTPDePrueba s(ServidorSMTPDePrueba::Modo::Plano);
  cuentaLocal(s.puerto());
  frmEnvioEmail f(estacion_);
  ASSERT_TRUE(f.PrepararFormDestinatarioOK(2, QStringLiteral("C2"), false));
  // This paragraph is taken as HTML and keeps its tags, whereas the note typed by the user below
  // is plain text: it is trimmed and its angle brackets are escaped. The expected body shows both.
  f.CuerpoMensaje_AgregarParrafo(QStringLiteral("<b>Orden:</b> 15"));
  f.Asunto = QStringLiteral("Orden de servicio 15");
  f.show();
  hijo<QLineEdit>(f, "txtEmail")->setText(QStringLiteral("Nuevo@Cliente.com"));
  hijo<QPlainTextEdit>(f, "txtNota0")->setPlainText(QStringLiteral("  Traer <b>factura</b>  "));
  pulsar(f, "bEnviarCorreo");
  EXPECT_TRUE(f.Enviado);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // C2 had no address. The one typed in the window is stored in lower case, and the letter goes to
  // that same form.
  EXPECT_EQ(emailCliente("C2"), QStringLiteral("nuevo@cliente.com"));
  ASSERT_EQ(s.correos().size(), 1);
  EXPECT_EQ(s.correos()[0].destinatarios, QList<QByteArray>{"nuevo@cliente.com"});
  EXPECT_EQ(s.correos()[0].remitente, "tienda@ejemplo.com");
  const QString pie = CartaCorreo::Pie({QStringLiteral("Hielos & Cía"), QStringLiteral("Av. Bolívar 12"),
                                        QStringLiteral("0212-5551234")});
  // The expected footer comes from CartaCorreo::Pie itself, so this comparison proves only that
  // the letter contains it. The three checks after it look at the footer's own text.
  EXPECT_EQ(HTML(s.correos()[0].datos), CartaCorreo::Encabezado() + QStringLiteral("<p><b>Orden:</b> 15</p>") +
                                            QStringLiteral("<p>Traer &lt;b&gt;factura&lt;/b&gt;</p>") + pie);
  EXPECT_TRUE(pie.contains(QStringLiteral("<div style='font-weight: 400; font-size: 1.2em;'>Hielos & Cía</div>")));
  EXPECT_TRUE(pie.contains(QStringLiteral("Av. Bolívar 12")));
  EXPECT_TRUE(pie.contains(QStringLiteral("0212-5551234")));
}

// A failed send keeps everything for another attempt; the stored address
// was confirmed all the same; the second attempt sends one letter.
TEST_P(frmEnvioEmailRedaccion, FallaMuestraElMensajeYReintentaIgual) {
  // The stored account points at a port with no listener, so the first attempt fails at the
  // connection, after the address has been saved.
  cuentaLocal(PuertoCerrado());
  frmEnvioEmail f(estacion_);
  ASSERT_TRUE(f.PrepararFormDestinatarioOK(2, QStringLiteral("C2"), false));
  f.CuerpoMensaje_AgregarParrafo(QStringLiteral("Uno"));
  f.show();
  hijo<QLineEdit>(f, "txtEmail")->setText(QStringLiteral("c2@x.com"));
  pulsar(f, "bEnviarCorreo");
  EXPECT_FALSE(f.Enviado);
  EXPECT_EQ(f.VistaActual(), frmEnvioEmail::kVistaRedaccion);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(
      QStringLiteral("No se pudo enviar mensaje, favor verifique los parámetros ingresados y la conexión a Internet."
                     "\r\n\r\nError enviando mensaje. Envio cancelado.\r\n\r\n")))
      << mensajes_.ultima().texto.toStdString();
  EXPECT_EQ(mensajes_.ultima().estilo & vb::Exclamation, vb::Exclamation);
  EXPECT_EQ(emailCliente("C2"), QStringLiteral("c2@x.com"));

  ServidorSMTPDePrueba s(ServidorSMTPDePrueba::Modo::Plano);
  // The account changes while the window stays open, and the second click already uses the new
  // port.
  cuentaLocal(s.puerto());
  pulsar(f, "bEnviarCorreo");
  EXPECT_TRUE(f.Enviado);
  ASSERT_EQ(s.correos().size(), 1);
  const QString html = HTML(s.correos()[0].datos);
  // Greeting, paragraph and closing must each occur once. If the second attempt added to the text
  // composed for the first, they would be counted twice.
  EXPECT_EQ(html.count(QStringLiteral("Saludos cordiales.")), 1);
  EXPECT_EQ(html.count(QStringLiteral("<p>Uno</p>")), 1);
  EXPECT_EQ(html.count(QStringLiteral("Atentamente...")), 1);
}

// An empty address passes the recipient check; the sender refuses it.
TEST_P(frmEnvioEmailRedaccion, DireccionVaciaFallaEnElEnvio) {
  ServidorSMTPDePrueba s(ServidorSMTPDePrueba::Modo::Plano);
  cuentaLocal(s.puerto());
  frmEnvioEmail f(estacion_);
  ASSERT_TRUE(f.PrepararFormDestinatarioOK(9, QString(), false));
  f.show();
  pulsar(f, "bEnviarCorreo");
  EXPECT_FALSE(f.Enviado);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("No se pudo enviar mensaje, favor verifique")));
  // The sender's own reason closes the message, after the general text, and no connection was made
  // to find it out.
  EXPECT_TRUE(mensajes_.ultima().texto.endsWith(QStringLiteral("El mensaje no tiene destinatarios.")));
  EXPECT_EQ(s.conexiones(), 0);
}

// Closing the window while the message is on its way does nothing: the
// send ends and the window hides itself then.
TEST_P(frmEnvioEmailRedaccion, NoSeCierraMientrasEnvia) {
  ServidorSMTPDePrueba s(ServidorSMTPDePrueba::Modo::Plano);
  cuentaLocal(s.puerto());
  frmEnvioEmail f(estacion_);
  ASSERT_TRUE(f.PrepararFormDestinatarioOK(9, QString(), false));
  f.show();
  hijo<QLineEdit>(f, "txtEmail")->setText(QStringLiteral("a@x.com"));
  int intentos = 0;
  bool cerrada = false;
  QTimer reloj;
  // An interval of zero fires on each turn of the event loop, so the callback gets its chance
  // while the click is still being handled and the send is waiting on the network.
  reloj.setInterval(0);
  QObject::connect(&reloj, &QTimer::timeout, [&] {
    if (f.VistaActual() != frmEnvioEmail::kVistaEnviando) return;
    ++intentos;
    // Both ways out are tried: close(), as from the title bar, and reject(), as from the Escape
    // key.
    f.close();
    f.reject();
    // The flag stays set once the window has been seen hidden. Looking only after the send would
    // prove nothing, because the window hides itself then anyway.
    cerrada = cerrada || !f.isVisible();
  });
  reloj.start();
  pulsar(f, "bEnviarCorreo");
  reloj.stop();
  // Without at least one attempt made in the sending view, the check on cerrada would pass without
  // having tested anything.
  EXPECT_GT(intentos, 0);
  EXPECT_FALSE(cerrada);
  EXPECT_TRUE(f.Enviado);
  EXPECT_EQ(s.correos().size(), 1);
}

// An incomplete account: the settings view for whoever holds the right,
// nothing for the others.
TEST_P(frmEnvioEmailRedaccion, CuentaIncompletaYDerechoDeConfigurar) {
  struct Caso {
    bool permitido;
    int vista;
  };
  // No account is stored yet in this loop. Preparing succeeds either way, and the permission only
  // decides which view is shown.
  for (const Caso& c : {Caso{true, frmEnvioEmail::kVistaConfiguracion}, Caso{false, frmEnvioEmail::kVistaRedaccion}}) {
    SCOPED_TRACE(c.permitido);
    seguridad_.permitido = c.permitido;
    frmEnvioEmail f(estacion_);
    ASSERT_TRUE(f.PrepararFormDestinatarioOK(2, QStringLiteral("C1"), false));
    EXPECT_EQ(f.VistaActual(), c.vista);
  }
  // With the account complete, the settings view no longer comes up by itself and has to be asked
  // for with the button, which does nothing without the permission.
  cuentaLocal(25);
  for (bool permitido : {true, false}) {
    SCOPED_TRACE(permitido);
    seguridad_.permitido = permitido;
    frmEnvioEmail f(estacion_);
    ASSERT_TRUE(f.PrepararFormDestinatarioOK(2, QStringLiteral("C1"), false));
    f.show();
    pulsar(f, "Command2");
    EXPECT_EQ(f.VistaActual(), permitido ? frmEnvioEmail::kVistaConfiguracion : frmEnvioEmail::kVistaRedaccion);
    // Saved from the send path: back to the compose view, the window open.
    if (permitido) {
      pulsar(f, "bGuardarParametros");
      EXPECT_EQ(f.VistaActual(), frmEnvioEmail::kVistaRedaccion);
      EXPECT_TRUE(f.isVisible());
    }
  }
}

TEST(CartaCorreo, EscapeYMarcas) {
  EXPECT_EQ(CartaCorreo::EscaparHTML(QStringLiteral("<b>a & b</b>")), QStringLiteral("&lt;b&gt;a & b&lt;/b&gt;"));
  // A company text holding a marker is put in as it is, not replaced again.
  const QString pie = CartaCorreo::Pie({QStringLiteral("<companiaDireccion />"), QStringLiteral("Calle 1"), {}});
  EXPECT_EQ(pie.count(QStringLiteral("<companiaDireccion />")), 1);
  EXPECT_EQ(pie.count(QStringLiteral("Calle 1")), 1);
  EXPECT_TRUE(pie.endsWith(QStringLiteral("Ayudemos a cuidar el planeta.</div></div>")));
  // A note made only of blanks adds no paragraph, and the footer follows the last paragraph
  // directly.
  EXPECT_EQ(CartaCorreo::Componer({QStringLiteral("<p>x</p>")}, QStringLiteral("  "), QStringLiteral("|")),
            CartaCorreo::Encabezado() + QStringLiteral("<p>x</p>|"));
}

VELMORA_EN_CADA_MOTOR(frmEnvioEmailRedaccion);

}  // namespace
