#pragma once
// What the option tests share: a fresh home with its own common-functions
// object and scripted prompts, and direct looks at the registry's files.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QVariant>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "clsZelVuzazir.h"
#include "entorno/EntornoVelmora.h"
#include "registro/AlmacenRegistro.h"
#include "registro/ValorAusente.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace ayuda_opciones {
inline const QString kCia = QStringLiteral("Velmora Systems");
inline const QString kProd = QStringLiteral("Velmora");

// Every byte of every file below VELMORA_HOME that the registry keeps.
inline QByteArray archivosDelRegistro() {
  QByteArray todo;
  for (const QString& carpeta : {EntornoVelmora::carpetaMaquina(), EntornoVelmora::carpetaConfigUsuario()}) {
    QDirIterator it(carpeta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile f(it.next());
      if (f.open(QIODevice::ReadOnly)) todo += f.readAll();
    }
  }
  return todo;
}

inline void plantar(const QString& seccion, const QString& nombre, const QVariant& valor) {
  ASSERT_TRUE(ZelC_FuncionesRegistro::Registro_SetValor(kCia, kProd, seccion, nombre, valor, eCadena));
}

// The stored text, or nothing when the value is absent.
inline std::optional<QString> leido(const QString& seccion, const QString& nombre,
                                    qint32 raiz = HKEY_LOCAL_MACHINE) {
  QVariant v = ValorAusente::marcador();
  ZelC_FuncionesRegistro::RegTool5_GetKeyValue(raiz, ZelC_FuncionesRegistro::RutaClave(kCia, kProd, seccion), nombre,
                                               v);
  if (ValorAusente::es(v)) return std::nullopt;
  return v.toString();
}

// Makes every write to a root fail at once: its file becomes a folder.
inline void romperRaiz(qint32 raiz) {
  const QString f = AlmacenRegistro::archivo(raiz);
  QFile::remove(f);
  ASSERT_TRUE(QDir().mkpath(f));
}
inline void repararRaiz(qint32 raiz) { ASSERT_TRUE(QDir(AlmacenRegistro::archivo(raiz)).removeRecursively()); }
}  // namespace ayuda_opciones

class PruebaOpciones : public PruebaConEntorno {
 protected:
  MensajesGuionados mensajes;
  clsZelVuzazir zel;
};
