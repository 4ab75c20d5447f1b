// The library's rows on each engine, written under the station's login: an
// entry saved under the model as it is stored and its author kept, keys
// without a department or brand refused, the quick search taking "%" and
// "_" literally, items related once, a file of the same name replacing the
// bytes, a 20 MB file back byte for byte, an entry with its files replaced
// whole or not at all, and stored files opened only after the check.
#include <QDir>
#include <QFileInfo>

#include "PruebaMaterial.h"
#include "catalogo/AperturaMaterialTecnico.h"
#include "catalogo/CarpetaTemporalMaterial.h"

namespace {

using material::clave;
using R = AlmacenMaterialTecnico::ResultadoArchivo;

// Gives the suite its own name, which the macro at the end of the file must repeat for these
// TEST_P cases to be run.
class AlmacenMaterial : public PruebaMaterial {};

// The key goes in as "  x100 serie b " and must be stored as "X100 SERIE B"; description and text
// lose their outer blanks and line breaks too.
TEST_P(AlmacenMaterial, LaEntradaSeGuardaBajoElModeloNormalizadoYConservaSuAutor) {
  AlmacenMaterialTecnico a(estacion_);
  EntradaMaterialTecnico e = entrada(clave("  x100 serie b "), "  MANUAL DE SERVICIO ", "\n  Ajuste del foco  \n");
  ASSERT_TRUE(a.Guardar(e));
  EXPECT_EQ(filas(QStringLiteral("SELECT idDepartamento, idMarca, Modelo, Descripcion, Texto, CreadoPor FROM "
                                 "MaterialTecnico")),
            QStringList{QStringLiteral("TALLER|SONY|X100 SERIE B|MANUAL DE SERVICIO|Ajuste del foco|ANA")});

  // Looked up as typed, found as stored; a second save by someone else
  // changes the texts only.
  EntradaMaterialTecnico leida;
  bool existe = false;
  ASSERT_TRUE(a.Leer(clave("x100 serie b"), leida, existe));
  ASSERT_TRUE(existe);
  EXPECT_EQ(leida.Descripcion, QStringLiteral("MANUAL DE SERVICIO"));
  EXPECT_EQ(leida.Clave.Modelo, QStringLiteral("X100 SERIE B"));
  e.Descripcion = QStringLiteral("OTRA");
  // An emptied text must reach the table as NULL, not as an empty string; filas() tells the two
  // apart.
  e.Texto.clear();
  e.CreadoPor = QStringLiteral("LUIS");
  // e still carries the key as typed, so this save has to normalise it again to find the first
  // row. The single row expected below shows that it updated and did not insert.
  ASSERT_TRUE(a.Guardar(e));
  EXPECT_EQ(filas(QStringLiteral("SELECT Modelo, Descripcion, Texto, CreadoPor FROM MaterialTecnico")),
            QStringList{QStringLiteral("X100 SERIE B|OTRA|NULL|ANA")});

  // SetUp adds no DEF department, so the Z9 entry relies on the schema bringing one. It shares the
  // brand SONY with the others and must still be left out of the list for TALLER. The arguments of
  // Modelos are typed loosely to show that they are normalised like a key, and "a1" comes back as
  // "A1".
  ASSERT_TRUE(a.Guardar(entrada(clave("a1"))));
  ASSERT_TRUE(a.Guardar(entrada(clave("B2"))));
  ASSERT_TRUE(a.Guardar(entrada(clave("Z9", "DEF", "SONY"))));
  EXPECT_EQ(a.Modelos(QStringLiteral("taller"), QStringLiteral(" sony ")),
            (QStringList{QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("X100 SERIE B")}));
  // A missing entry is not an error: the call succeeds and only existe says that nothing was
  // found.
  ASSERT_TRUE(a.Leer(clave("nada"), leida, existe));
  EXPECT_FALSE(existe);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(AlmacenMaterial, UnaClaveSinDepartamentoMarcaOModeloNoSeGuarda) {
  AlmacenMaterialTecnico a(estacion_);
  // Each key lacks exactly one part, and two of the three hold blanks instead of an empty string,
  // so the check has to trim before it tests for emptiness.
  for (const auto& c : {clave("X1", "  ", "SONY"), clave("X1", "TALLER", ""), clave("   ")}) {
    EXPECT_FALSE(a.Guardar(entrada(c)));
    // Declared inside the loop so that a reason left by one key cannot satisfy the check for the
    // next.
    QString motivo;
    EXPECT_EQ(a.GuardarArchivo(c, QStringLiteral("m.pdf"), material::pdf(), &motivo), R::Rechazado);
    EXPECT_FALSE(motivo.isEmpty());
    // The file list is empty, so the key is the only thing that can make this call fail.
    EXPECT_FALSE(a.GuardarConArchivos(entrada(c), {}));
    EXPECT_FALSE(a.RelacionarItem(c, QStringLiteral("CABLE")));
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MaterialTecnico")).toInt(), 0);
  // A department that does not exist is the database's to refuse.
  EXPECT_FALSE(a.Guardar(entrada(clave("X1", "NOEXISTE"))));
  // Still zero after the unknown department: the refused insert left no row behind.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MaterialTecnico")).toInt(), 0);
}

// The first two entries differ only where a wildcard would matter. Taken as a pattern, "%" would
// match all three rows and "C_" would match CX1 as well as C_1.
TEST_P(AlmacenMaterial, LaBusquedaTomaLosComodinesComoTexto) {
  AlmacenMaterialTecnico a(estacion_);
  ASSERT_TRUE(a.Guardar(entrada(clave("C_1"), "CABLE 100% COBRE")));
  ASSERT_TRUE(a.Guardar(entrada(clave("CX1"), "CABLE 100 COBRE")));
  ASSERT_TRUE(a.Guardar(entrada(clave("A1", "DEF", "LG"), "PANTALLA")));
  // Joins model and description so that one comparison covers both, and requires ok so that a
  // failed search cannot pass for an empty result.
  auto modelos = [&](const char* t) {
    QStringList r;
    bool ok = false;
    for (const auto& f : a.Buscar(QString::fromUtf8(t), &ok)) r << f.Clave.Modelo + u'=' + f.Descripcion;
    EXPECT_TRUE(ok);
    return r;
  };
  EXPECT_EQ(modelos("%"), QStringList{QStringLiteral("C_1=CABLE 100% COBRE")});
  EXPECT_EQ(modelos("C_"), QStringList{QStringLiteral("C_1=CABLE 100% COBRE")});
  // An empty search lists everything. The comparison includes the order, and C_1 before CX1 is not
  // plain character order, where "X" (0x58) comes before "_" (0x5f).
  EXPECT_EQ(modelos(""), (QStringList{QStringLiteral("A1=PANTALLA"), QStringLiteral("C_1=CABLE 100% COBRE"),
                                      QStringLiteral("CX1=CABLE 100 COBRE")}));
  EXPECT_EQ(modelos("lg"), QStringList{QStringLiteral("A1=PANTALLA")}) << "the brand code counts too";
  // The quote and the semicolon must count as search text that matches nothing. The search after
  // it finds its row, so the table is still there.
  EXPECT_EQ(modelos("'; DROP TABLE MaterialTecnico; --"), QStringList{});
  const auto uno = a.Buscar(QStringLiteral("PANTALLA"));
  ASSERT_EQ(uno.size(), 1u);
  EXPECT_EQ(uno[0].Clave, (clsClaveRegistroMaterialTecnico{QStringLiteral("DEF"), QStringLiteral("LG"),
                                                           QStringLiteral("A1")}));
}

TEST_P(AlmacenMaterial, UnItemSeRelacionaUnaVezYSeQuita) {
  AlmacenMaterialTecnico a(estacion_);
  ASSERT_TRUE(a.Guardar(entrada(clave())));
  ASSERT_TRUE(a.RelacionarItem(clave(), QStringLiteral("PANTALLA")));
  ASSERT_TRUE(a.RelacionarItem(clave(" x100 "), QStringLiteral("CABLE")));
  // The answer is queued before the call because the message appears while RelacionarItem is
  // running.
  mensajes_.responder(vb::OK);
  EXPECT_FALSE(a.RelacionarItem(clave(), QStringLiteral("CABLE"))) << "the unique key refuses it";
  EXPECT_EQ(mensajes_.preguntas().size(), 1u) << "the database's error is shown";
  QStringList lista;
  // CABLE was related last but is expected first, so the list is ordered by item and not by
  // insertion. The descriptions are the ones SetUp put in Items.
  for (const auto& i : a.Items(clave())) lista << i.idItem + u'=' + i.Descripcion;
  EXPECT_EQ(lista, (QStringList{QStringLiteral("CABLE=CABLE HDMI"), QStringLiteral("PANTALLA=PANTALLA LCD")}));
  // Only the named relation may go; PANTALLA has to remain on the same entry.
  ASSERT_TRUE(a.QuitarItem(clave(), QStringLiteral("CABLE")));
  ASSERT_EQ(a.Items(clave()).size(), 1u);
  EXPECT_EQ(a.Items(clave())[0].idItem, QStringLiteral("PANTALLA"));
}

// The name keeps its capitals while the extension is stored in lower case: "Manual.PDF" gives
// "pdf". Saving that name twice must leave one row holding the second body.
TEST_P(AlmacenMaterial, UnArchivoDelMismoNombreReemplazaLosBytes) {
  AlmacenMaterialTecnico a(estacion_);
  ASSERT_TRUE(a.Guardar(entrada(clave())));
  ASSERT_EQ(a.GuardarArchivo(clave(), QStringLiteral("Manual.PDF"), material::pdf("uno")), R::Guardado);
  ASSERT_EQ(a.GuardarArchivo(clave(), QStringLiteral("foto.png"), material::png()), R::Guardado);
  ASSERT_EQ(a.GuardarArchivo(clave(), QStringLiteral("Manual.PDF"), material::pdf("dos")), R::Guardado);
  // "foto.png" comes before "Manual.PDF" only when case is ignored, since "M" has a lower
  // character code than "f". The order expected from Archivos below is the same.
  EXPECT_EQ(filas(QStringLiteral("SELECT NombreArchivo, Extension FROM MaterialTecnico_Archivos ORDER BY "
                                 "NombreArchivo")),
            (QStringList{QStringLiteral("foto.png|png"), QStringLiteral("Manual.PDF|pdf")}));
  EXPECT_EQ(bytesGuardados(clave(), QStringLiteral("Manual.PDF")), material::pdf("dos"));
  QStringList nombres;
  for (const auto& f : a.Archivos(clave())) nombres << u'[' + f.Extension + QStringLiteral("] ") + f.NombreArchivo;
  EXPECT_EQ(nombres, (QStringList{QStringLiteral("[png] foto.png"), QStringLiteral("[pdf] Manual.PDF")}));

  // Refused before anything is written, each with its reason.
  const QStringList antes = huella();
  // Three kinds of refusal: names with a path in them, types that are not allowed, and an allowed
  // name whose bytes are something else. The last one shows that the extension alone does not
  // decide.
  struct {
    const char* nombre;
    QByteArray bytes;
  } malos[] = {{"../x.pdf", material::pdf()},
               {"a/b.pdf", material::pdf()},
               {"run.desktop", QByteArray("[Desktop Entry]\nExec=sh\n")},
               {"x.sh", QByteArray("#!/bin/sh\n")},
               {"manual.pdf", material::elf()}};
  for (const auto& m : malos) {
    QString motivo;
    EXPECT_EQ(a.GuardarArchivo(clave(), QString::fromUtf8(m.nombre), m.bytes, &motivo), R::Rechazado) << m.nombre;
    EXPECT_FALSE(motivo.isEmpty()) << m.nombre;
  }
  EXPECT_EQ(huella(), antes);
  EXPECT_TRUE(mensajes_.preguntas().empty());

  // A failed write keeps the bytes there were.
  a.fallar = [](AlmacenMaterialTecnico::Paso p) { return p == AlmacenMaterialTecnico::Paso::Archivo; };
  QString motivo;
  // Fallido is kept apart from Rechazado: name and bytes are acceptable here and it is the write
  // that fails. The stored body must still be "dos", as it was when antes was taken.
  EXPECT_EQ(a.GuardarArchivo(clave(), QStringLiteral("Manual.PDF"), material::pdf("tres"), &motivo), R::Fallido);
  EXPECT_FALSE(motivo.isEmpty());
  EXPECT_EQ(huella(), antes);
}

TEST_P(AlmacenMaterial, UnArchivoDe20MBVuelveIgualByteAByte) {
  AlmacenMaterialTecnico a(estacion_);
  ASSERT_TRUE(a.Guardar(entrada(clave())));
  // 20 * 1024 * 1024 is 20,971,520 bytes. The body contains zero bytes, quotes and bytes that are
  // not valid UTF-8, so a conversion to text or a cut at the first zero would show.
  const QByteArray grande = material::pdfGrande(20 * 1024 * 1024);
  QString motivo;
  ASSERT_EQ(a.GuardarArchivo(clave(), QStringLiteral("planos.pdf"), grande, &motivo), R::Guardado)
      << motivo.toStdString();
  QByteArray leido;
  bool existe = false;
  ASSERT_TRUE(a.LeerArchivo(clave(), QStringLiteral("planos.pdf"), leido, existe));
  ASSERT_TRUE(existe);
  // The size is checked first because a shortened file is the easier failure to read. The contents
  // are compared inside EXPECT_TRUE so that a mismatch does not print both arrays.
  ASSERT_EQ(leido.size(), grande.size());
  EXPECT_TRUE(leido == grande);
  EXPECT_TRUE(bytesGuardados(clave(), QStringLiteral("planos.pdf")) == grande) << "stored as bytes, not as text";
}

TEST_P(AlmacenMaterial, LaEntradaEliminadaSeLlevaSusItemsYArchivos) {
  AlmacenMaterialTecnico a(estacion_);
  ASSERT_TRUE(a.Guardar(entrada(clave())));
  // The second entry holds a file of the same name, so a deletion that looked at the file name and
  // not at the whole key would be caught.
  ASSERT_TRUE(a.Guardar(entrada(clave("OTRO"))));
  ASSERT_TRUE(a.RelacionarItem(clave(), QStringLiteral("CABLE")));
  ASSERT_EQ(a.GuardarArchivo(clave(), QStringLiteral("m.pdf"), material::pdf()), R::Guardado);
  ASSERT_EQ(a.GuardarArchivo(clave("OTRO"), QStringLiteral("m.pdf"), material::pdf()), R::Guardado);
  ASSERT_TRUE(a.Eliminar(clave()));
  EXPECT_EQ(filas(QStringLiteral("SELECT Modelo FROM MaterialTecnico")), QStringList{QStringLiteral("OTRO")});
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MaterialTecnico_Items")).toInt(), 0);
  EXPECT_EQ(filas(QStringLiteral("SELECT Modelo FROM MaterialTecnico_Archivos")), QStringList{QStringLiteral("OTRO")});
  // Made again under the same key it starts empty.
  ASSERT_TRUE(a.Guardar(entrada(clave())));
  // Rows left behind by Eliminar would turn up again here, because the new entry has the same key
  // as the deleted one.
  EXPECT_TRUE(a.Archivos(clave()).empty());
  EXPECT_TRUE(a.Items(clave()).empty());
}

TEST_P(AlmacenMaterial, LaEntradaConSusArchivosSeReemplazaEnteraONada) {
  using P = AlmacenMaterialTecnico::Paso;
  AlmacenMaterialTecnico a(estacion_);
  ASSERT_TRUE(a.Guardar(entrada(clave(), "VIEJA", "viejo")));
  ASSERT_EQ(a.GuardarArchivo(clave(), QStringLiteral("viejo.pdf"), material::pdf("viejo")), R::Guardado);
  ASSERT_EQ(a.GuardarArchivo(clave(), QStringLiteral("foto.png"), material::png()), R::Guardado);
  // Covers the entry, its relations and its files together, so each failure below is checked
  // against the whole earlier state.
  const QStringList antes = huella();
  const std::vector<ArchivoMaterialTecnico> nuevos = {
      {QStringLiteral("nuevo.pdf"), {}, material::pdf("nuevo")},
      {QStringLiteral("foto.png"), {}, material::png()},
  };
  // Each round makes the save fail at a different step. The later the step, the more has already
  // been changed and must be undone for huella() to match.
  for (P paso : {P::Entrada, P::ArchivosQuitados, P::Archivo}) {
    int veces = 0;
    // The && keeps ++veces from running for other steps, so exactly the first arrival at paso
    // fails; for P::Archivo that is the first of the two files. The lambda refers to variables of
    // this loop round, so fallar has to be replaced before the store is used after the loop.
    a.fallar = [&](P p) { return p == paso && ++veces == 1; };
    EXPECT_FALSE(a.GuardarConArchivos(entrada(clave(), "NUEVA", "nuevo"), nuevos)) << static_cast<int>(paso);
    EXPECT_EQ(huella(), antes) << static_cast<int>(paso);
  }
  // A refused file stops it before anything is written.
  a.fallar = nullptr;
  QString motivo;
  auto conMalo = nuevos;
  // The bad file goes last, behind two good ones, so the check has to cover the whole list before
  // the first write.
  conMalo.push_back({QStringLiteral("../fuera.pdf"), {}, material::pdf()});
  EXPECT_FALSE(a.GuardarConArchivos(entrada(clave(), "NUEVA", "nuevo"), conMalo, &motivo));
  // With several files in one call, the reason has to name the one that was refused.
  EXPECT_TRUE(motivo.contains(QStringLiteral("../fuera.pdf")));
  EXPECT_EQ(huella(), antes);

  // The new list replaces the old one and is not added to it: viejo.pdf disappears, foto.png is in
  // both, and nuevo.pdf is new.
  ASSERT_TRUE(a.GuardarConArchivos(entrada(clave(), "NUEVA", "nuevo"), nuevos));
  EXPECT_EQ(filas(QStringLiteral("SELECT NombreArchivo FROM MaterialTecnico_Archivos ORDER BY NombreArchivo")),
            (QStringList{QStringLiteral("foto.png"), QStringLiteral("nuevo.pdf")}));
  EXPECT_EQ(filas(QStringLiteral("SELECT Descripcion, CreadoPor FROM MaterialTecnico")),
            QStringList{QStringLiteral("NUEVA|ANA")});
  // None of the failures above may have shown a message; the caller learns of them from the
  // result.
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// Opening must repeat the checks made on saving, because a row can reach the table without passing
// through GuardarArchivo. The path runs from the stored bytes through the check to a copy on disk,
// and only then to the opener.
TEST_P(AlmacenMaterial, ElArchivoSeAbreDesdeUnaCopiaRevisadaEnLaCarpetaPrivada) {
  using A = AperturaMaterialTecnico::Resultado;
  AlmacenMaterialTecnico a(estacion_);
  ASSERT_TRUE(a.Guardar(entrada(clave())));
  ASSERT_EQ(a.GuardarArchivo(clave(), QStringLiteral("manual.pdf"), material::pdf("uno")), R::Guardado);
  // Rows written behind the library's back, as another program might.
  const QString insertar = QStringLiteral(
      "INSERT INTO MaterialTecnico_Archivos (idDepartamento, idMarca, Modelo, NombreArchivo, Extension, Contenido) "
      "VALUES ('TALLER', 'SONY', 'X100', ?, 'pdf', ?)");
  for (const auto& [nombre, bytes] :
       std::vector<std::pair<QString, QByteArray>>{{QStringLiteral("../x.pdf"), material::pdf()},
                                                   {QStringLiteral("programa.pdf"), material::elf()},
                                                   {QStringLiteral("run.desktop"), QByteArray("[Desktop Entry]\n")}}) {
    // The insert goes through db() and not through the store, which would refuse all three of
    // these files.
    QSqlQuery q(db());
    q.prepare(insertar);
    q.addBindValue(nombre);
    q.addBindValue(bytes);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  AbridorGrabado abridor;
  CarpetaTemporalMaterial carpeta;
  // Declared after the store, the opener and the folder it is given, so it is destroyed before
  // them.
  AperturaMaterialTecnico apertura(a, abridor, carpeta);
  for (const char* malo : {"../x.pdf", "programa.pdf", "run.desktop"}) {
    QString motivo;
    EXPECT_EQ(apertura.Abrir(clave(), QString::fromUtf8(malo), &motivo), A::Rechazado) << malo;
    EXPECT_FALSE(motivo.isEmpty());
  }
  // The refusal has to come before the opener is called, not after.
  EXPECT_TRUE(abridor.aperturas.empty());
  // A name that is not stored has its own result, apart from a file that is stored but refused.
  EXPECT_EQ(apertura.Abrir(clave(), QStringLiteral("no-esta.pdf")), A::NoExiste);

  QString ruta1, ruta2;
  ASSERT_EQ(apertura.Abrir(clave(), QStringLiteral("manual.pdf"), nullptr, &ruta1), A::Abierto);
  // Replaces the stored bytes between the two openings, so that the second copy differs from the
  // first.
  ASSERT_EQ(a.GuardarArchivo(clave(), QStringLiteral("manual.pdf"), material::pdf("dos")), R::Guardado);
  ASSERT_EQ(apertura.Abrir(clave(), QStringLiteral("manual.pdf"), nullptr, &ruta2), A::Abierto);
  ASSERT_EQ(abridor.aperturas.size(), 2u);
  // These bytes were captured during each call, so they show what the opener would have found at
  // that moment.
  EXPECT_EQ(abridor.aperturas[0].bytes, material::pdf("uno"));
  EXPECT_EQ(abridor.aperturas[1].bytes, material::pdf("dos"));
  EXPECT_NE(ruta1, ruta2) << "an earlier copy a viewer may hold stays as it was";
  for (const QString& r : {ruta1, ruta2}) {
    const QFileInfo f(r);
    // The paths differ but the file name stays as stored, so the copies must lie in different
    // directories.
    EXPECT_EQ(f.fileName(), QStringLiteral("manual.pdf"));
    EXPECT_TRUE(f.absoluteFilePath().startsWith(QFileInfo(carpeta.Ruta()).absoluteFilePath()));
    EXPECT_FALSE(f.isExecutable());
    // Masking leaves just the bits that must be off, and the result is compared with an empty set;
    // the owner's own bits are not checked here.
    EXPECT_EQ(f.permissions() & (QFile::ReadOther | QFile::ReadGroup | QFile::WriteOther), QFile::Permissions());
  }
  EXPECT_EQ(QFileInfo(carpeta.Ruta()).permissions() & (QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup),
            QFile::Permissions());
  // The copies outlive the opener's call: the viewer reads them later.
  EXPECT_TRUE(QFileInfo::exists(ruta1));
  // Only the two opened copies are listed, in order. The refused files and the missing one left
  // nothing in the folder.
  EXPECT_EQ(carpeta.Extraidos(), (QStringList{ruta1, ruta2}));

  // The file itself is acceptable, so the only thing that can go wrong now is the opener's answer.
  // That has its own result and must also give a reason.
  abridor.acepta = false;
  QString motivo;
  EXPECT_EQ(apertura.Abrir(clave(), QStringLiteral("manual.pdf"), &motivo), A::NoAbierto);
  EXPECT_FALSE(motivo.isEmpty());
}

// Placed inside the unnamed namespace because the suite's class is declared there.
VELMORA_EN_CADA_MOTOR(AlmacenMaterial);

}  // namespace
