// The registry class on its file store: types, defaults, key operations,
// errors, and the store's behaviour with several writers and damaged files.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QSysInfo>
#include <QThread>

#include <functional>
#include <vector>

#include "EntornoTemporal.h"
#include "entorno/EntornoVelmora.h"
#include "errores/ErrorVB.h"
#include "registro/AlmacenRegistro.h"
#include "registro/cRegistry.h"

namespace {
const QString kClave = QStringLiteral("SOFTWARE\\Velmora Systems\\Pruebas");

cRegistry en(qint32 raiz, const QString& seccion, const QString& valor = QString(), qint32 tipo = REG_SZ) {
  cRegistry r;
  r.setClassKey(raiz);
  r.setSectionKey(seccion);
  r.setValueKey(valor);
  r.setValueType(tipo);
  return r;
}

// Runs f and returns the error it raised; fails the test when none was raised.
ErrorVB errorDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const ErrorVB& e) {
    return e;
  }
  ADD_FAILURE() << "no error was raised";
  return ErrorVB(0, QString(), QString());
}

void plantar(qint32 raiz, const QString& seccion, const QString& nombre, const ValorRegistro& v) {
  ASSERT_TRUE(AlmacenRegistro::modificar(raiz, [&](NodoRegistro& a) {
    a.crear(AlmacenRegistro::partes(seccion)).ponerValor(nombre, v);
    return true;
  }));
}
}  // namespace

using RegistroClase = PruebaConEntorno;

TEST_F(RegistroClase, ReadsOfWhatIsNotThereGiveDefaultAndKeepValueType) {
  plantar(HKEY_LOCAL_MACHINE, kClave, QStringLiteral("Existe"), ValorRegistro::texto(QStringLiteral("x")));
  struct Caso {
    const char* nombre;
    qint32 raiz;
    QString seccion;
    QString valor;
  };
  const Caso casos[] = {{"root never set", 0, kClave, QStringLiteral("Existe")},
                        {"unknown root", 12345, kClave, QStringLiteral("Existe")},
                        {"missing key", HKEY_LOCAL_MACHINE, kClave + QStringLiteral("\\Otra"), QStringLiteral("Existe")},
                        {"missing value", HKEY_LOCAL_MACHINE, kClave, QStringLiteral("NoExiste")},
                        {"other root", HKEY_CURRENT_USER, kClave, QStringLiteral("Existe")}};
  for (const auto& c : casos) {
    cRegistry r = en(c.raiz, c.seccion, c.valor, REG_BINARY);
    r.setDefault(QStringLiteral("por defecto"));
    EXPECT_EQ(r.Value(), QVariant(QStringLiteral("por defecto"))) << c.nombre;
    EXPECT_EQ(r.ValueType(), REG_BINARY) << c.nombre;
  }
}

TEST_F(RegistroClase, WritesStoreTheTypeTheRulesGiveAndReadBackInTheirKind) {
  qunsetenv("VELMORA_NO_DEFINIDA");
  struct Caso {
    const char* nombre;
    qint32 tipoEscrito;
    QVariant valor;
    qint32 tipoGuardado;
    QVariant leido;
  };
  const QByteArray cuatro("\x01\x00\xff\x7f", 4);
  const Caso casos[] = {
      {"text", REG_SZ, QStringLiteral("hola"), REG_SZ, QStringLiteral("hola")},
      {"two separate %", REG_SZ, QStringLiteral("%VELMORA_NO_DEFINIDA%\\x"), REG_EXPAND_SZ,
       QStringLiteral("%VELMORA_NO_DEFINIDA%\\x")},
      {"one %", REG_SZ, QStringLiteral("100%"), REG_SZ, QStringLiteral("100%")},
      {"%% side by side", REG_SZ, QStringLiteral("a%%b"), REG_SZ, QStringLiteral("a%%b")},
      {"expandable asked, plain text", REG_EXPAND_SZ, QStringLiteral("plano"), REG_SZ, QStringLiteral("plano")},
      {"number as text", REG_SZ, 15, REG_SZ, QStringLiteral("15")},
      {"empty text", REG_SZ, QString(), REG_SZ, QString()},
      {"double word", REG_DWORD, 1, REG_DWORD, 1},
      {"negative double word", REG_DWORD, -7, REG_DWORD, -7},
      {"unsigned double word keeps its bits", REG_DWORD, 0xFFFFFFFFu, REG_DWORD, -1},
      {"big-endian written as double word", REG_DWORD_BIG_ENDIAN, 0x12345678, REG_DWORD, 0x12345678},
      {"bytes", REG_BINARY, cuatro, REG_BINARY, cuatro},
  };
  for (const auto& c : casos) {
    const QString nombre = QString::fromLatin1(c.nombre);
    cRegistry w = en(HKEY_LOCAL_MACHINE, kClave, nombre, c.tipoEscrito);
    EXPECT_NO_THROW(w.setValue(c.valor)) << c.nombre;
    cRegistry r = en(HKEY_LOCAL_MACHINE, kClave, nombre, REG_NONE);
    const QVariant v = r.Value();
    EXPECT_EQ(r.ValueType(), c.tipoGuardado) << c.nombre;
    EXPECT_EQ(v.metaType(), c.leido.metaType()) << c.nombre;
    EXPECT_EQ(v, c.leido) << c.nombre;
  }
}

TEST_F(RegistroClase, DoubleWordOfANonIntegerWritesNothingButCreatesTheKey) {
  for (const QVariant& v : {QVariant(5.5), QVariant(true), QVariant(QStringLiteral("1")), QVariant(qint64(1) << 40)}) {
    cRegistry w = en(HKEY_LOCAL_MACHINE, kClave, QStringLiteral("D"), REG_DWORD);
    EXPECT_NO_THROW(w.setValue(v)) << v.typeName();
    cRegistry r = en(HKEY_LOCAL_MACHINE, kClave, QStringLiteral("D"));
    r.setDefault(QStringLiteral("nada"));
    EXPECT_EQ(r.Value(), QVariant(QStringLiteral("nada"))) << v.typeName();
    EXPECT_TRUE(r.KeyExists());
  }
}

TEST_F(RegistroClase, UnwritableWritesRaiseTheirNumbers) {
  struct Caso {
    const char* nombre;
    qint32 raiz;
    qint32 tipo;
    QVariant valor;
    int numero;
    QString descripcion;
  };
  const QString escritura = QStringLiteral(
      "Failed to set registry value Key: '-2147483646',Section: '%1',Key: 'V' to value: 'abc'").arg(kClave);
  const Caso casos[] = {
      {"type none", HKEY_LOCAL_MACHINE, REG_NONE, QStringLiteral("abc"), cRegistry::kErrorEscritura, escritura},
      {"multi-string", HKEY_LOCAL_MACHINE, REG_MULTI_SZ, QStringLiteral("abc"), cRegistry::kErrorEscritura, escritura},
      {"link", HKEY_LOCAL_MACHINE, REG_LINK, QStringLiteral("abc"), cRegistry::kErrorEscritura, escritura},
      {"binary from text", HKEY_LOCAL_MACHINE, REG_BINARY, QStringLiteral("abc"), cRegistry::kErrorRegistro,
       QStringLiteral("Application-defined or object-defined error")},
      {"no root", 0, REG_SZ, QStringLiteral("abc"), cRegistry::kErrorRegistro,
       QStringLiteral("Failed to set registry value Key: '0',Section: '%1',Key: 'V' to value: 'abc'").arg(kClave)},
  };
  for (const auto& c : casos) {
    cRegistry w = en(c.raiz, kClave, QStringLiteral("V"), c.tipo);
    const ErrorVB e = errorDe([&] { w.setValue(c.valor); });
    EXPECT_EQ(e.numero(), c.numero) << c.nombre;
    EXPECT_EQ(e.fuente(), QStringLiteral("Zel_Vuzazir.cRegistry")) << c.nombre;
    EXPECT_EQ(e.descripcion(), c.descripcion) << c.nombre;
    cRegistry r = en(HKEY_LOCAL_MACHINE, kClave, QStringLiteral("V"));
    EXPECT_FALSE(r.Value().isValid()) << c.nombre;
  }
}

TEST_F(RegistroClase, ValuesWrittenFromOutsideReadInThePlatformsShapes) {
  qputenv("VELMORA_PRUEBA_CARPETA", "/opt/velmora");
  plantar(HKEY_LOCAL_MACHINE, kClave, QStringLiteral("Multi"), ValorRegistro::textos({QStringLiteral("a"), QStringLiteral("b")}));
  plantar(HKEY_LOCAL_MACHINE, kClave, QStringLiteral("Grande"), ValorRegistro::numero(0x12345678, REG_DWORD_BIG_ENDIAN));
  plantar(HKEY_LOCAL_MACHINE, kClave, QStringLiteral("Exp"),
          ValorRegistro::texto(QStringLiteral("%velmora_prueba_carpeta%/bin;%NO_HAY%"), REG_EXPAND_SZ));
  plantar(HKEY_LOCAL_MACHINE, kClave, QStringLiteral("Vacio"), ValorRegistro::textos({}));
  plantar(HKEY_LOCAL_MACHINE, kClave, QStringLiteral("Nada"), ValorRegistro::bytes({}, REG_NONE));
  struct Caso {
    const char* nombre;
    QVariant leido;
    qint32 tipo;
  };
  const Caso casos[] = {{"Multi", QString::fromUtf16(u"a\0b\0", 4), REG_MULTI_SZ},
                        {"Grande", 0x12345678, REG_DWORD_BIG_ENDIAN},
                        {"Exp", QStringLiteral("/opt/velmora/bin;%NO_HAY%"), REG_EXPAND_SZ},
                        {"Vacio", QString(), REG_MULTI_SZ},
                        {"Nada", QByteArray(), REG_NONE}};
  for (const auto& c : casos) {
    cRegistry r = en(HKEY_LOCAL_MACHINE, kClave, QString::fromLatin1(c.nombre));
    EXPECT_EQ(r.Value(), c.leido) << c.nombre;
    EXPECT_EQ(r.ValueType(), c.tipo) << c.nombre;
  }
  qunsetenv("VELMORA_PRUEBA_CARPETA");
}

TEST_F(RegistroClase, KeysAndValueNamesIgnoreCaseAndTakeEitherSeparator) {
  cRegistry w = en(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Velmora Systems\\Velmora\\Ventanas"),
                   QStringLiteral("NivelAlpha"));
  w.setValue(QStringLiteral("200"));
  for (const QString& s : {QStringLiteral("SOFTWARE\\VELMORA SYSTEMS\\velmora\\VENTANAS"),
                           QStringLiteral("software/velmora systems/Velmora/ventanas"),
                           QStringLiteral("\\Software\\\\Velmora Systems\\Velmora\\Ventanas\\")}) {
    cRegistry r = en(HKEY_LOCAL_MACHINE, s, QStringLiteral("nivelalpha"));
    EXPECT_TRUE(r.KeyExists()) << s.toStdString();
    EXPECT_EQ(r.Value(), QVariant(QStringLiteral("200"))) << s.toStdString();
  }
  // A second spelling updates the same value rather than adding one.
  cRegistry w2 = en(HKEY_LOCAL_MACHINE, QStringLiteral("software\\velmora systems\\velmora\\ventanas"),
                    QStringLiteral("NIVELALPHA"));
  w2.setValue(QStringLiteral("10"));
  QStringList nombres;
  qint32 n = -1;
  ASSERT_TRUE(w2.EnumerateValues(nombres, n));
  EXPECT_EQ(n, 1);
  EXPECT_EQ(nombres, QStringList{QStringLiteral("NivelAlpha")});
  w2.setSectionKey(QStringLiteral("SOFTWARE"));
  ASSERT_TRUE(w2.EnumerateSections(nombres, n));
  EXPECT_EQ(nombres, QStringList{QStringLiteral("Velmora Systems")});
}

TEST_F(RegistroClase, EnumerationsListNamesInOrderAndMissingKeysGiveNone) {
  for (const char* k : {"Zeta", "alfa", "Beta"}) {
    cRegistry c = en(HKEY_CURRENT_USER, kClave + QLatin1Char('\\') + QLatin1String(k));
    c.CreateKey();
  }
  for (const char* v : {"uno", "dos", "tres"}) {
    cRegistry c = en(HKEY_CURRENT_USER, kClave, QString::fromLatin1(v));
    c.setValue(1);
  }
  cRegistry r = en(HKEY_CURRENT_USER, kClave);
  QStringList nombres{QStringLiteral("basura")};
  qint32 n = -1;
  ASSERT_TRUE(r.EnumerateSections(nombres, n));
  EXPECT_EQ(nombres, (QStringList{QStringLiteral("alfa"), QStringLiteral("Beta"), QStringLiteral("Zeta")}));
  EXPECT_EQ(n, 3);
  ASSERT_TRUE(r.EnumerateValues(nombres, n));
  EXPECT_EQ(nombres, (QStringList{QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")}));

  cRegistry falta = en(HKEY_CURRENT_USER, kClave + QStringLiteral("\\NoHay"));
  nombres = QStringList{QStringLiteral("basura")};
  EXPECT_TRUE(falta.EnumerateValues(nombres, n));
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(nombres.isEmpty());
  nombres = QStringList{QStringLiteral("basura")};
  EXPECT_TRUE(falta.EnumerateSections(nombres, n));
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(nombres.isEmpty());
}

TEST_F(RegistroClase, ValuesKeepTheirTypesInTheFileAndAcrossObjects) {
  cRegistry w = en(HKEY_LOCAL_MACHINE, kClave, QStringLiteral("Texto"));
  w.setValue(QStringLiteral("ñandú €"));
  w.setValueKey(QStringLiteral("Numero"));
  w.setValueType(REG_DWORD);
  w.setValue(-2147483647 - 1);
  w.setValueKey(QStringLiteral("Bytes"));
  w.setValueType(REG_BINARY);
  w.setValue(QByteArray("\x00\x01\x02", 3));
  w.setValueKey(QString());
  w.setValueType(REG_SZ);
  w.setValue(QStringLiteral("predeterminado"));

  QFile f(EntornoVelmora::carpetaMaquina() + QStringLiteral("/HKEY_LOCAL_MACHINE.json"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QJsonObject doc = QJsonDocument::fromJson(f.readAll()).object();
  EXPECT_EQ(doc.value(QStringLiteral("raiz")).toString(), QStringLiteral("HKEY_LOCAL_MACHINE"));
  QJsonObject clave = doc.value(QStringLiteral("clave")).toObject();
  for (const char* nivel : {"SOFTWARE", "Velmora Systems", "Pruebas"})
    clave = clave.value(QStringLiteral("claves")).toObject().value(QLatin1String(nivel)).toObject();
  const QJsonObject valores = clave.value(QStringLiteral("valores")).toObject();
  EXPECT_EQ(valores.value(QStringLiteral("Numero")).toObject().value(QStringLiteral("tipo")).toString(),
            QStringLiteral("REG_DWORD"));
  EXPECT_EQ(valores.value(QStringLiteral("Bytes")).toObject().value(QStringLiteral("dato")).toString(),
            QStringLiteral("000102"));
  EXPECT_EQ(valores.value(QStringLiteral("Texto")).toObject().value(QStringLiteral("dato")).toString(),
            QStringLiteral("ñandú €"));

  struct Caso {
    QString nombre;
    QVariant leido;
    qint32 tipo;
  };
  const Caso casos[] = {{QStringLiteral("texto"), QStringLiteral("ñandú €"), REG_SZ},
                        {QStringLiteral("NUMERO"), -2147483647 - 1, REG_DWORD},
                        {QStringLiteral("bytes"), QByteArray("\x00\x01\x02", 3), REG_BINARY},
                        {QString(), QStringLiteral("predeterminado"), REG_SZ}};
  for (const auto& c : casos) {
    cRegistry r = en(HKEY_LOCAL_MACHINE, kClave, c.nombre, REG_NONE);
    EXPECT_EQ(r.Value(), c.leido) << c.nombre.toStdString();
    EXPECT_EQ(r.ValueType(), c.tipo) << c.nombre.toStdString();
  }
}

TEST_F(RegistroClase, EachRootHasItsOwnFileInItsFolder) {
  struct Caso {
    qint32 raiz;
    QString archivo;
  };
  const Caso casos[] = {
      {HKEY_LOCAL_MACHINE, EntornoVelmora::carpetaMaquina() + QStringLiteral("/HKEY_LOCAL_MACHINE.json")},
      {HKEY_CURRENT_USER, EntornoVelmora::carpetaConfigUsuario() + QStringLiteral("/HKEY_CURRENT_USER.json")},
      {HKEY_CLASSES_ROOT, EntornoVelmora::carpetaMaquina() + QStringLiteral("/HKEY_CLASSES_ROOT.json")},
      {HKEY_USERS, EntornoVelmora::carpetaMaquina() + QStringLiteral("/HKEY_USERS.json")}};
  for (const auto& c : casos) {
    cRegistry w = en(c.raiz, kClave, QStringLiteral("Raiz"));
    w.setValue(c.raiz);
    EXPECT_TRUE(QFile::exists(c.archivo)) << c.archivo.toStdString();
  }
  for (const auto& c : casos) {
    cRegistry r = en(c.raiz, kClave, QStringLiteral("Raiz"));
    EXPECT_EQ(r.Value(), QVariant(QString::number(c.raiz)));
  }
  EXPECT_TRUE(QDir::cleanPath(EntornoVelmora::carpetaMaquina()).startsWith(QDir::cleanPath(entorno.ruta())));
}

TEST_F(RegistroClase, KeyOperationsAndTheirErrors) {
  const QString hoja = kClave + QStringLiteral("\\Padre\\Hoja");
  cRegistry c = en(HKEY_LOCAL_MACHINE, hoja);
  EXPECT_FALSE(c.KeyExists());
  EXPECT_TRUE(c.CreateKey());
  EXPECT_TRUE(c.KeyExists());
  EXPECT_TRUE(en(HKEY_LOCAL_MACHINE, kClave + QStringLiteral("\\Padre")).KeyExists());
  EXPECT_TRUE(c.CreateKey()) << "creating an existing key opens it";

  cRegistry padre = en(HKEY_LOCAL_MACHINE, kClave + QStringLiteral("\\Padre"));
  ErrorVB e = errorDe([&] { padre.DeleteKey(); });
  EXPECT_EQ(e.numero(), cRegistry::kErrorRegistro);
  EXPECT_EQ(e.descripcion(),
            QStringLiteral("Failed to delete registry Key: '-2147483646',Section: '") + kClave + QStringLiteral("\\Padre"));
  EXPECT_TRUE(padre.KeyExists()) << "a key with sub-keys is refused, not emptied";

  EXPECT_TRUE(c.DeleteKey());
  EXPECT_FALSE(c.KeyExists());
  EXPECT_EQ(errorDe([&] { c.DeleteKey(); }).numero(), cRegistry::kErrorRegistro);
  EXPECT_TRUE(padre.DeleteKey());

  cRegistry sinRaiz = en(0, kClave);
  e = errorDe([&] { sinRaiz.CreateKey(); });
  EXPECT_EQ(e.numero(), cRegistry::kErrorRegistro);
  EXPECT_EQ(e.descripcion(), QStringLiteral("Failed to create registry Key: '") + kClave);
  EXPECT_FALSE(sinRaiz.KeyExists());
}

TEST_F(RegistroClase, DeleteValueRemovesOnlyThatValueAndReportsWhatIsMissing) {
  cRegistry w = en(HKEY_LOCAL_MACHINE, kClave, QStringLiteral("A"));
  w.setValue(QStringLiteral("1"));
  w.setValueKey(QStringLiteral("B"));
  w.setValue(QStringLiteral("2"));
  w.setValueKey(QStringLiteral("a"));
  EXPECT_TRUE(w.DeleteValue());
  QStringList nombres;
  qint32 n = 0;
  w.EnumerateValues(nombres, n);
  EXPECT_EQ(nombres, QStringList{QStringLiteral("B")});

  ErrorVB e = errorDe([&] { w.DeleteValue(); });
  EXPECT_EQ(e.numero(), cRegistry::kErrorRegistro);
  EXPECT_EQ(e.descripcion(), QStringLiteral("Failed to delete registry Key: '-2147483646',Section: '") + kClave +
                               QStringLiteral("',Key: 'a"));
  cRegistry falta = en(HKEY_LOCAL_MACHINE, kClave + QStringLiteral("\\X"), QStringLiteral("B"));
  e = errorDe([&] { falta.DeleteValue(); });
  EXPECT_EQ(e.descripcion(), QStringLiteral("Failed to open key '-2147483646',Section: '") + kClave +
                               QStringLiteral("\\X' for delete access"));
}

TEST_F(RegistroClase, MachineNamesAndOtherComputers) {
  struct Caso {
    QString dado;
    QString guardado;
  };
  const Caso casos[] = {{QStringLiteral("ab"), QString()},
                        {QStringLiteral("srv"), QStringLiteral("\\\\srv")},
                        {QStringLiteral("\\\\srv"), QStringLiteral("\\\\srv")},
                        {QString(), QString()}};
  for (const auto& c : casos) {
    cRegistry r;
    r.setMachine(c.dado);
    EXPECT_EQ(r.Machine(), c.guardado) << c.dado.toStdString();
  }
  cRegistry w = en(HKEY_LOCAL_MACHINE, kClave, QStringLiteral("Remoto"));
  w.setMachine(QStringLiteral("servidor-que-no-existe"));
  EXPECT_NO_THROW(w.setValue(QStringLiteral("x")));
  w.setDefault(QStringLiteral("def"));
  EXPECT_EQ(w.Value(), QVariant(QStringLiteral("def")));
  EXPECT_FALSE(en(HKEY_LOCAL_MACHINE, kClave).KeyExists()) << "nothing was written for another computer";

  w.setMachine(QSysInfo::machineHostName().isEmpty() ? QStringLiteral("localhost") : QSysInfo::machineHostName());
  w.setValue(QStringLiteral("local"));
  EXPECT_EQ(w.Value(), QVariant(QStringLiteral("local")));
}

TEST_F(RegistroClase, ValueExSetsThePropertiesAndEmptyTextWritesTheDefault) {
  qint32 raiz = HKEY_LOCAL_MACHINE;
  QString seccion = kClave;
  QString nombre = QStringLiteral("Ex");
  qint32 tipo = REG_SZ;
  QVariant defecto = QStringLiteral("valor por defecto");
  QVariant nuevo = QString();
  cRegistry r;
  r.setValueEx(raiz, seccion, nombre, tipo, defecto, nuevo);
  EXPECT_EQ(nuevo, defecto);
  EXPECT_EQ(r.ClassKey(), HKEY_LOCAL_MACHINE);
  EXPECT_EQ(r.SectionKey(), kClave);
  EXPECT_EQ(r.ValueKey(), nombre);
  QVariant otroDefecto = QStringLiteral("otro");
  cRegistry l;
  EXPECT_EQ(l.ValueEx(raiz, seccion, nombre, tipo, otroDefecto), defecto);
  nombre = QStringLiteral("NoHay");
  EXPECT_EQ(l.ValueEx(raiz, seccion, nombre, tipo, otroDefecto), otroDefecto);
}

TEST_F(RegistroClase, FileAssociationsLandUnderBothClassRoots) {
  cRegistry r;
  r.CreateEXEAssociation(QStringLiteral("  /opt/velmora/Velmora "), QStringLiteral("Velmora.Respaldo"),
                         QStringLiteral("Respaldo de Velmora"), QStringLiteral("vrs"), QString(), true, QString(),
                         false, QString(), true, QString(), 2);
  EXPECT_EQ(r.ClassKey(), HKEY_LOCAL_MACHINE);
  EXPECT_EQ(r.ValueType(), REG_SZ);
  EXPECT_TRUE(r.ValueKey().isEmpty());
  EXPECT_EQ(r.SectionKey(), QStringLiteral("Velmora.Respaldo\\DefaultIcon"));
  struct Caso {
    QString clave;
    QString valor;
  };
  const QString exe = QStringLiteral("\"/opt/velmora/Velmora\"");
  const Caso casos[] = {{QStringLiteral(".vrs"), QStringLiteral("Velmora.Respaldo")},
                        {QStringLiteral("Velmora.Respaldo"), QStringLiteral("Respaldo de Velmora")},
                        {QStringLiteral("Velmora.Respaldo\\shell\\open"), QStringLiteral("&Open")},
                        {QStringLiteral("Velmora.Respaldo\\shell\\open\\command"), exe + QStringLiteral(" \"%1\"")},
                        {QStringLiteral("Velmora.Respaldo\\shell\\print"), QStringLiteral("&Print")},
                        {QStringLiteral("Velmora.Respaldo\\shell\\print\\command"), exe + QStringLiteral(" /p \"%1\"")},
                        {QStringLiteral("Velmora.Respaldo\\shell\\add"), QStringLiteral("&Install vrs")},
                        {QStringLiteral("Velmora.Respaldo\\shell\\add\\command"), exe + QStringLiteral(" /a \"%1\"")},
                        {QStringLiteral("Velmora.Respaldo\\DefaultIcon"), exe + QStringLiteral(",2")}};
  for (const auto& c : casos) {
    EXPECT_EQ(en(HKEY_CLASSES_ROOT, c.clave).Value(), QVariant(c.valor)) << c.clave.toStdString();
    EXPECT_EQ(en(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Classes\\") + c.clave).Value(), QVariant(c.valor))
        << c.clave.toStdString();
  }
  EXPECT_FALSE(en(HKEY_CLASSES_ROOT, QStringLiteral("Velmora.Respaldo\\shell\\new")).KeyExists());

  // Extra verbs: a list that is not made of triplets, or an unknown class,
  // writes nothing and raises nothing.
  cRegistry x;
  x.setClassKey(HKEY_CLASSES_ROOT);
  EXPECT_NO_THROW(x.CreateAdditionalEXEAssociations(QStringLiteral("Velmora.Respaldo"),
                                                    {QStringLiteral("ver"), QStringLiteral("&Ver")}));
  EXPECT_FALSE(en(HKEY_CLASSES_ROOT, QStringLiteral("Velmora.Respaldo\\shell\\ver")).KeyExists());
  x.setClassKey(HKEY_CLASSES_ROOT);
  EXPECT_NO_THROW(x.CreateAdditionalEXEAssociations(
      QStringLiteral("NoDefinida"), {QStringLiteral("ver"), QStringLiteral("&Ver"), QStringLiteral("cmd")}));
  EXPECT_FALSE(en(HKEY_CLASSES_ROOT, QStringLiteral("NoDefinida")).KeyExists());
  x.setClassKey(HKEY_CLASSES_ROOT);
  x.CreateAdditionalEXEAssociations(QStringLiteral("Velmora.Respaldo"),
                                    {QStringLiteral("ver"), QStringLiteral("&Ver"), exe + QStringLiteral(" /v \"%1\"")});
  EXPECT_EQ(en(HKEY_CLASSES_ROOT, QStringLiteral("Velmora.Respaldo\\shell\\ver\\command")).Value(),
            QVariant(exe + QStringLiteral(" /v \"%1\"")));
  EXPECT_EQ(en(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Classes\\Velmora.Respaldo\\shell\\ver")).Value(),
            QVariant(QStringLiteral("&Ver")));
}

// Two threads, each with its own objects, writing to one root: the lock and
// the re-read under it keep every value of both.
TEST_F(RegistroClase, ConcurrentWritersFromThreadsKeepEveryValue) {
  constexpr int kPorHilo = 40;
  auto escritor = [](const QString& prefijo) {
    for (int i = 0; i < kPorHilo; ++i) {
      cRegistry r = en(HKEY_LOCAL_MACHINE, kClave, prefijo + QString::number(i));
      r.setValue(prefijo + QString::number(i));
    }
  };
  std::unique_ptr<QThread> a(QThread::create(escritor, QStringLiteral("a")));
  std::unique_ptr<QThread> b(QThread::create(escritor, QStringLiteral("b")));
  a->start();
  b->start();
  ASSERT_TRUE(a->wait(60000));
  ASSERT_TRUE(b->wait(60000));
  QStringList nombres;
  qint32 n = 0;
  en(HKEY_LOCAL_MACHINE, kClave).EnumerateValues(nombres, n);
  EXPECT_EQ(n, 2 * kPorHilo);
  for (const char* p : {"a", "b"})
    for (int i = 0; i < kPorHilo; ++i) {
      const QString nombre = QLatin1String(p) + QString::number(i);
      EXPECT_EQ(en(HKEY_LOCAL_MACHINE, kClave, nombre).Value(), QVariant(nombre));
    }
}

// The writer run by the test below in a child process of this program.
TEST(RegistroEscritorAuxiliar, EscribeSusValores) {
  const QString prefijo = qEnvironmentVariable("VELMORA_PRUEBA_ESCRITOR");
  if (prefijo.isEmpty()) GTEST_SKIP() << "only run as a child of the concurrent-process test";
  qputenv("VELMORA_HOME", qgetenv("VELMORA_PRUEBA_HOME"));
  for (int i = 0; i < 40; ++i) {
    cRegistry r = en(HKEY_LOCAL_MACHINE, kClave, prefijo + QString::number(i));
    r.setValue(i);
  }
}

TEST_F(RegistroClase, ConcurrentWritersFromProcessesKeepEveryValue) {
  std::vector<std::unique_ptr<QProcess>> hijos;
  for (const char* p : {"p", "q"}) {
    auto h = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORA_PRUEBA_ESCRITOR"), QLatin1String(p));
    env.insert(QStringLiteral("VELMORA_PRUEBA_HOME"), entorno.ruta());
    h->setProcessEnvironment(env);
    h->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    h->start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--gtest_filter=RegistroEscritorAuxiliar.EscribeSusValores")});
    hijos.push_back(std::move(h));
  }
  for (auto& h : hijos) {
    ASSERT_TRUE(h->waitForFinished(120000));
    EXPECT_EQ(h->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(h->exitCode(), 0) << h->readAllStandardOutput().toStdString();
  }
  for (const char* p : {"p", "q"})
    for (int i = 0; i < 40; ++i)
      EXPECT_EQ(en(HKEY_LOCAL_MACHINE, kClave, QLatin1String(p) + QString::number(i)).Value(),
                QVariant(QString::number(i)));
}

namespace {
// Collects what the store reports while it lives.
class MensajesCapturados {
 public:
  MensajesCapturados() {
    mensajes().clear();
    anterior_ = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& ctx, const QString& m) {
      if (QLatin1String(ctx.category) == QLatin1String("velmora.registro")) mensajes().push_back({t, m});
    });
  }
  ~MensajesCapturados() { qInstallMessageHandler(anterior_); }
  struct Mensaje {
    QtMsgType tipo;
    QString texto;
  };
  static std::vector<Mensaje>& mensajes() {
    static std::vector<Mensaje> m;
    return m;
  }

 private:
  QtMessageHandler anterior_ = nullptr;
};
}  // namespace

TEST_F(RegistroClase, ADamagedFileIsReportedAndKeptAsideNotOverwritten) {
  const QString archivo = AlmacenRegistro::archivo(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(EntornoVelmora::asegurarCarpeta(EntornoVelmora::carpetaMaquina()));
  const QByteArray danado("{\"formato\": \"Velmora registro\", \"version\": 1, \"clave\": {\"claves\": {\"SOFT");
  {
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(danado);
  }
  MensajesCapturados capturados;
  cRegistry r = en(HKEY_LOCAL_MACHINE, kClave, QStringLiteral("V"));
  r.setDefault(QStringLiteral("def"));
  EXPECT_EQ(r.Value(), QVariant(QStringLiteral("def")));
  EXPECT_FALSE(r.KeyExists());
  EXPECT_EQ(r.Value(), QVariant(QStringLiteral("def")));
  ASSERT_EQ(capturados.mensajes().size(), 1u) << "reported once, not on every read";
  EXPECT_TRUE(capturados.mensajes()[0].texto.contains(archivo));

  r.setValue(QStringLiteral("nuevo"));
  EXPECT_EQ(r.Value(), QVariant(QStringLiteral("nuevo")));
  const QStringList copias =
      QDir(EntornoVelmora::carpetaMaquina()).entryList({QStringLiteral("HKEY_LOCAL_MACHINE.json.corrupto-*")});
  ASSERT_EQ(copias.size(), 1);
  QFile copia(EntornoVelmora::carpetaMaquina() + QLatin1Char('/') + copias[0]);
  ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
  EXPECT_EQ(copia.readAll(), danado);
  bool critico = false;
  for (const auto& m : capturados.mensajes())
    critico = critico || (m.tipo == QtCriticalMsg && m.texto.contains(copias[0]));
  EXPECT_TRUE(critico);
}

TEST_F(RegistroClase, AFileOfANewerVersionIsNeverRewritten) {
  const QString archivo = AlmacenRegistro::archivo(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(EntornoVelmora::asegurarCarpeta(EntornoVelmora::carpetaMaquina()));
  const QByteArray posterior("{\"formato\": \"Velmora registro\", \"version\": 99, \"clave\": {}}");
  {
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(posterior);
  }
  MensajesCapturados capturados;
  cRegistry w = en(HKEY_LOCAL_MACHINE, kClave, QStringLiteral("V"));
  EXPECT_EQ(errorDe([&] { w.setValue(QStringLiteral("x")); }).numero(), cRegistry::kErrorRegistro);
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), posterior);
}

// Another program's change must be seen however the file was changed, also
// once the file is old enough for its parsed form to be reused.
TEST_F(RegistroClase, ChangesByOtherProgramsAreSeenByTheNextRead) {
  cRegistry r = en(HKEY_LOCAL_MACHINE, kClave, QStringLiteral("V"));
  r.setValue(QStringLiteral("AAAA"));
  QThread::msleep(2100);
  EXPECT_EQ(r.Value(), QVariant(QStringLiteral("AAAA")));
  EXPECT_EQ(r.Value(), QVariant(QStringLiteral("AAAA")));

  const QString archivo = AlmacenRegistro::archivo(HKEY_LOCAL_MACHINE);
  auto contenido = [&] {
    QFile f(archivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  };
  // Replaced whole, as a writer does.
  QByteArray bytes = contenido();
  bytes.replace("AAAA", "BBBB");
  {
    QSaveFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    ASSERT_TRUE(f.commit());
  }
  EXPECT_EQ(r.Value(), QVariant(QStringLiteral("BBBB")));
  // Edited in place, same size.
  bytes.replace("BBBB", "CCCC");
  {
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write(bytes);
  }
  EXPECT_EQ(r.Value(), QVariant(QStringLiteral("CCCC")));
}
