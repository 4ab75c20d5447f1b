// What the clinical history keeps of a patient, on each engine: annotations
// newest first, stamped with the server's time and cut to their column;
// files stored under their base name with the extension in lower case, the
// names and types that could run something refused before anything is
// written, a failed insert reported as such, and a file of one patient
// never reached through the keys of another.
#include <gtest/gtest.h>

#include "PruebaHistorialClinico.h"
#include "clinica/AlmacenHistorialClinico.h"
#include "clinica/ArchivosAdjuntos.h"

namespace {

using Almacen = AlmacenHistorialClinico;

class AlmacenHistorial : public PruebaHistorialClinico {
 protected:
  // Each test writes through the workstation connection and mostly checks through db(), so it sees
  // what reached the tables and not what the store remembers.
  Almacen almacen() { return Almacen(estacion_); }
  const QString c1 = QStringLiteral("C1"), ana = QStringLiteral("ANA GIL"), luis = QStringLiteral("LUIS GIL");
};

TEST_P(AlmacenHistorial, AnotacionesLaMasRecientePrimeroConElRelojDelServidorYAutorSoloSiSeConoce) {
  Almacen a = almacen();
  const QDateTime t0 = entorno_->ahora;
  ASSERT_TRUE(a.AgregarAnotacion(c1, ana, QStringLiteral("primera"), QStringLiteral("ana"), t0));
  // The empty author is the case behind conAutor being false below; the line break and the accent
  // must come back unchanged.
  ASSERT_TRUE(a.AgregarAnotacion(c1, ana, QStringLiteral("segunda\r\nlínea"), QString(), t0.addSecs(60)));
  ASSERT_TRUE(a.AgregarAnotacion(c1, ana, QStringLiteral("<b>tercera</b> & 'x'"), QStringLiteral("luis"),
                                 t0.addSecs(120)));
  ASSERT_TRUE(a.AgregarAnotacion(c1, luis, QStringLiteral("de otro paciente"), QStringLiteral("ana"), t0));
  // An empty answer stores nothing.
  EXPECT_FALSE(a.AgregarAnotacion(c1, ana, QStringLiteral("  \n "), QStringLiteral("ana"), t0));

  std::vector<Almacen::Anotacion> n;
  ASSERT_TRUE(a.Anotaciones(c1, ana, n));
  // Five calls were made, but one note belongs to LUIS GIL and the blank one was refused, which
  // leaves three.
  ASSERT_EQ(n.size(), 3u);
  EXPECT_EQ(n[0].texto, QStringLiteral("<b>tercera</b> & 'x'"));
  EXPECT_EQ(n[1].texto, QStringLiteral("segunda\r\nlínea"));
  EXPECT_EQ(n[2].texto, QStringLiteral("primera"));
  // The notes were stamped 09:30:15, 09:31:15 and 09:32:15, so the newest also has the highest
  // number.
  EXPECT_GT(n[0].id, n[1].id);
  EXPECT_TRUE(n[0].conAutor);
  // The user was passed as "luis": the author is kept in capitals.
  EXPECT_EQ(n[0].autor, QStringLiteral("LUIS"));
  EXPECT_FALSE(n[1].conAutor);
  EXPECT_EQ(n[2].fecha, t0);
  // The two engines hand the date back differently: SQLite as the stored text, with a space, and
  // MariaDB as a date and time that toString() writes with a T. Both forms take 19 characters up
  // to the seconds, so left(19) drops any fraction. value(0) gives an empty string if the row is
  // missing, so the comparison fails without reading past the list.
  EXPECT_EQ(filas("SELECT Fecha FROM tlvAnotacionesPaciente WHERE Anotacion = 'primera'").value(0).left(19),
            motor() == MotorPrueba::SQLite ? QStringLiteral("2026-12-31 09:30:15")
                                           : QStringLiteral("2026-12-31T09:30:15"));
  // Another customer's patient of the same name sees none of them.
  ASSERT_TRUE(a.Anotaciones(QStringLiteral("C2"), ana, n));
  // n still held the three notes of the earlier read, so this also shows that Anotaciones empties
  // the vector, and that finding nothing counts as success.
  EXPECT_TRUE(n.empty());
}

TEST_P(AlmacenHistorial, UnaAnotacionLargaSeGuardaCortadaASuColumna) {
  Almacen a = almacen();
  // Each ñ is one QChar but two bytes in UTF-8, so the test would notice a cut counted in bytes.
  const QString larga = QString(Almacen::kLargoAnotacion + 500, u'ñ');
  ASSERT_TRUE(a.AgregarAnotacion(c1, ana, larga, QStringLiteral("ana"), entorno_->ahora));
  EXPECT_EQ(valor("SELECT Anotacion FROM tlvAnotacionesPaciente").toString(), larga.left(Almacen::kLargoAnotacion));
  // A character outside the basic plane is never split at the cut.
  const QString conEmoji = QString(Almacen::kLargoAnotacion - 1, u'a') + QString::fromUtf8("\U0001F9B7") + u'z';
  // The emoji takes two UTF-16 units, the first of them at position kLargoAnotacion - 1. A plain
  // cut at kLargoAnotacion would keep half of the pair, so the whole character is dropped and the
  // result is one unit shorter than the column allows.
  EXPECT_EQ(Almacen::CortarAnotacion(conEmoji), QString(Almacen::kLargoAnotacion - 1, u'a'));
  EXPECT_EQ(Almacen::CortarAnotacion(QStringLiteral("corta")), QStringLiteral("corta"));
}

TEST_P(AlmacenHistorial, UnArchivoSeGuardaConSuNombreBaseYLaExtensionEnMinusculas) {
  Almacen a = almacen();
  qint32 id = 0;
  QString motivo;
  const QByteArray foto = jpeg();
  ASSERT_EQ(a.AgregarArchivo(c1, ana, QStringLiteral("Radiografia"), QStringLiteral("Boca Abierta.JPG"), foto,
                             QStringLiteral("ana"), entorno_->ahora, entorno_->limite, &id, &motivo),
            Almacen::Resultado::Hecho)
      << motivo.toStdString();
  EXPECT_GT(id, 0);
  // The name keeps its capitals and its space; only the Extension column is lowered, and the user
  // is stored in capitals.
  EXPECT_EQ(filas("SELECT idCliente, idPaciente, Titulo, NombreArchivo, Extension, CreadoPor FROM "
                  "ClientesPacientesArchivos"),
            QStringList{QStringLiteral("C1|ANA GIL|Radiografia|Boca Abierta.JPG|jpg|ANA")});
  std::vector<Almacen::Archivo> lista;
  ASSERT_TRUE(a.Archivos(c1, ana, lista));
  ASSERT_EQ(lista.size(), 1u);
  EXPECT_EQ(lista[0].id, id);
  EXPECT_EQ(lista[0].creacion, entorno_->ahora);
  Almacen::Contenido c;
  // Starts as false, so the true below has to come from LeerArchivo.
  bool existe = false;
  ASSERT_TRUE(a.LeerArchivo(c1, ana, id, c, &existe));
  EXPECT_TRUE(existe);
  // JPEG data contains zero bytes, so equality shows that the content is handled as binary and not
  // cut as text.
  EXPECT_EQ(c.bytes, foto);
  EXPECT_EQ(c.nombre, QStringLiteral("Boca Abierta.JPG"));
}

TEST_P(AlmacenHistorial, NombresYContenidosQuePodrianEjecutarAlgoSeRechazanSinEscribir) {
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    ArchivosAdjuntos::Veredicto veredicto;
  };
  const QByteArray lanzador = "[Desktop Entry]\nType=Application\nExec=sh -c id\n";
  // The rows follow the order of the checks. Names with a folder in them fail even with a good PDF
  // inside, and with either kind of slash. Then the extension decides, whatever the bytes are:
  // "png" has no dot, so it has no extension although its content is a real PNG. Last comes the
  // content: a program's signature gives Ejecutable before the mismatch with the extension is
  // considered, and an empty file matches no type.
  const std::vector<Caso> casos = {
      {"../a.pdf", pdf(), ArchivosAdjuntos::Veredicto::NombreInvalido},
      {"sub/a.pdf", pdf(), ArchivosAdjuntos::Veredicto::NombreInvalido},
      {"sub\\a.pdf", pdf(), ArchivosAdjuntos::Veredicto::NombreInvalido},
      {"a.desktop", lanzador, ArchivosAdjuntos::Veredicto::ExtensionNoPermitida},
      {"x.sh", "#!/bin/sh\nid\n", ArchivosAdjuntos::Veredicto::ExtensionNoPermitida},
      {"x.exe", "MZ\x90\x00", ArchivosAdjuntos::Veredicto::ExtensionNoPermitida},
      {"png", png(), ArchivosAdjuntos::Veredicto::ExtensionNoPermitida},
      {"foto.jpg", "\x7f" "ELF\x02\x01", ArchivosAdjuntos::Veredicto::Ejecutable},
      {"guion.pdf", "#!/bin/sh\nid\n", ArchivosAdjuntos::Veredicto::Ejecutable},
      {"foto.png", pdf(), ArchivosAdjuntos::Veredicto::ContenidoNoCoincide},
      {"vacio.pdf", QByteArray(), ArchivosAdjuntos::Veredicto::ContenidoNoCoincide},
  };
  Almacen a = almacen();
  // Revisar gives the exact verdict, while AgregarArchivo only answers Rechazado, so both are
  // asked about each case.
  for (const Caso& k : casos) {
    const QString nombre = QString::fromUtf8(k.nombre);
    EXPECT_EQ(ArchivosAdjuntos::Revisar(nombre, k.bytes).veredicto, k.veredicto) << k.nombre;
    // Declared inside the loop, so a reason left by an earlier case cannot satisfy the check
    // below.
    QString motivo;
    EXPECT_EQ(a.AgregarArchivo(c1, ana, QStringLiteral("Fotografia"), nombre, k.bytes, QStringLiteral("ana"),
                               entorno_->ahora, entorno_->limite, nullptr, &motivo),
              Almacen::Resultado::Rechazado)
        << k.nombre;
    EXPECT_FALSE(motivo.isEmpty()) << k.nombre;
  }
  // A title outside the three, or a missing patient key, is refused too.
  EXPECT_EQ(a.AgregarArchivo(c1, ana, QStringLiteral("(Seleccionar título)"), QStringLiteral("a.pdf"), pdf(),
                             QStringLiteral("ana"), entorno_->ahora, entorno_->limite),
            Almacen::Resultado::Rechazado);
  // An empty key is Rechazado before the database is asked; a key that is filled in but unknown
  // ends as Fallido.
  EXPECT_EQ(a.AgregarArchivo(c1, QString(), QStringLiteral("Fotografia"), QStringLiteral("a.pdf"), pdf(),
                             QStringLiteral("ana"), entorno_->ahora, entorno_->limite),
            Almacen::Resultado::Rechazado);
  // Over the limit.
  EXPECT_EQ(a.AgregarArchivo(c1, ana, QStringLiteral("Fotografia"), QStringLiteral("a.pdf"), pdf(),
                             QStringLiteral("ana"), entorno_->ahora, 10),
            Almacen::Resultado::Rechazado);
  // A single count at the end covers every refused call above.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ClientesPacientesArchivos").toInt(), 0);
}

TEST_P(AlmacenHistorial, UnAdjuntoQueNoSePudoInsertarSeInformaYNoQuedaNada) {
  // The name, title, type and size below are all acceptable, so the call gets as far as the insert
  // and the answer is Fallido, not Rechazado.
  hacerFallarInsercion("ClientesPacientesArchivos");
  Almacen a = almacen();
  QString motivo;
  // Starts at -1 to show that a failure sets the number to 0 and does not leave the caller's old
  // value.
  qint32 id = -1;
  EXPECT_EQ(a.AgregarArchivo(c1, ana, QStringLiteral("Fotografia"), QStringLiteral("a.pdf"), pdf(),
                             QStringLiteral("ana"), entorno_->ahora, entorno_->limite, &id, &motivo),
            Almacen::Resultado::Fallido);
  EXPECT_EQ(id, 0);
  EXPECT_FALSE(motivo.isEmpty());
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ClientesPacientesArchivos").toInt(), 0);
}

TEST_P(AlmacenHistorial, UnArchivoDeOtroPacienteNuncaSeAlcanzaPorSuNumero) {
  const qint32 deLuis = archivoDirecto(c1, luis, QStringLiteral("luis.jpg"), jpeg());
  const qint32 deOtroCliente = archivoDirecto(QStringLiteral("C2"), ana, QStringLiteral("otra.jpg"), jpeg());
  Almacen a = almacen();
  // Each file shares just one half of the key C1 and ANA GIL: deLuis has the customer and
  // deOtroCliente the patient's name. A statement that left out either column would reach one of
  // them.
  for (const qint32 id : {deLuis, deOtroCliente}) {
    const Almacen::Consulta c = Almacen::ConsultaPrevisualizacion(c1, ana, id);
    QSqlQuery q(db());
    q.prepare(c.sql);
    // The values are bound by position, so valores has to keep the order of the placeholders in
    // sql.
    for (const QVariant& v : c.valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    EXPECT_FALSE(q.next()) << id;
    Almacen::Contenido contenido;
    // Starts as true, so LeerArchivo must clear it; a file not found is still a successful read.
    bool existe = true;
    ASSERT_TRUE(a.LeerArchivo(c1, ana, id, contenido, &existe));
    EXPECT_FALSE(existe);
    EXPECT_TRUE(contenido.bytes.isEmpty());
    // Likewise, deleting nothing returns true, and only the count, set from -1 to 0, tells that no
    // row matched.
    qint32 borrados = -1;
    ASSERT_TRUE(a.EliminarArchivo(c1, ana, id, &borrados));
    EXPECT_EQ(borrados, 0);
  }
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ClientesPacientesArchivos").toInt(), 2);
  // Its own patient reaches it, and previews only pictures.
  const qint32 pdfLuis = archivoDirecto(c1, luis, QStringLiteral("informe.pdf"), pdf());
  // Both files belong to LUIS GIL, so the only difference is the type: the preview query itself
  // leaves out the PDF, which returns no row.
  for (const auto& [id, filasEsperadas] : std::vector<std::pair<qint32, bool>>{{deLuis, true}, {pdfLuis, false}}) {
    const Almacen::Consulta c = Almacen::ConsultaPrevisualizacion(c1, luis, id);
    QSqlQuery q(db());
    q.prepare(c.sql);
    for (const QVariant& v : c.valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    EXPECT_EQ(q.next(), filasEsperadas) << id;
  }
}

TEST_P(AlmacenHistorial, ElLimiteDeTamanoEsUnaVariableDeLaBase) {
  EXPECT_EQ(ArchivosAdjuntos::TamanoMaximo(estacion_), ArchivosAdjuntos::kTamanoMaximoPredeterminado);
  // 3 is a number of megabytes: 3 * 1024 * 1024 = 3145728 bytes. The three calls in this test give
  // different answers on one connection, so the value must be read anew each time.
  sql("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES ('CLINICAADJMB', 1, 3)");
  EXPECT_EQ(ArchivosAdjuntos::TamanoMaximo(estacion_), qint64(3) * 1024 * 1024);
  // Zero means the default limit, not that every file is refused.
  sql("UPDATE Valores SET ValorLargo = 0 WHERE idVariable = 'CLINICAADJMB'");
  EXPECT_EQ(ArchivosAdjuntos::TamanoMaximo(estacion_), ArchivosAdjuntos::kTamanoMaximoPredeterminado);
}

TEST_P(AlmacenHistorial, LasFilasPertenecenAUnPacienteQueExiste) {
  Almacen a = almacen();
  // NADIE is not empty, so the store lets it through and it is the database that refuses a row
  // without its patient.
  EXPECT_FALSE(a.AgregarAnotacion(c1, QStringLiteral("NADIE"), QStringLiteral("nota"), QStringLiteral("ana"),
                                  entorno_->ahora));
  EXPECT_EQ(a.AgregarArchivo(c1, QStringLiteral("NADIE"), QStringLiteral("Fotografia"), QStringLiteral("a.pdf"),
                             pdf(), QStringLiteral("ana"), entorno_->ahora, entorno_->limite),
            Almacen::Resultado::Fallido);
  // A patient renamed takes its rows along.
  ASSERT_TRUE(a.AgregarAnotacion(c1, ana, QStringLiteral("nota"), QStringLiteral("ana"), entorno_->ahora));
  // The statement names only ClientesPacientes, so the new name in the annotations comes from the
  // database's own rules and not from the store.
  sql("UPDATE ClientesPacientes SET idPaciente = 'ANA GIL PAZ' WHERE idCliente = 'C1' AND idPaciente = 'ANA GIL'");
  EXPECT_EQ(filas("SELECT idPaciente FROM tlvAnotacionesPaciente"), QStringList{QStringLiteral("ANA GIL PAZ")});
}

// TEST_P bodies run only once they are instantiated; this does it for the engines.
VELMORA_EN_CADA_MOTOR(AlmacenHistorial);

}  // namespace
