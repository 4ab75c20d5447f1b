#pragma once
#include "ZelVuzazirExport.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "registro/NodoRegistro.h"

// Where the registry lives on this system: one JSON file per root,
// HKEY_LOCAL_MACHINE (and the other machine-wide roots, each in its own file)
// in the machine settings folder and HKEY_CURRENT_USER in the user's
// configuration folder.
//
// Reads take the file as it is: writers replace it in one rename, so a reader
// never sees half a file. A change is made under the root's lock file and
// applied to the file's content as it is at that moment, so two programs
// writing to the same root at once both keep their values.
//
// A file that cannot be understood is never overwritten in place: reads see
// an empty root and report it once, and the next change moves the file aside
// (".corrupto-<date>" beside it, reported) before starting the root afresh.
class ZEL_VUZAZIR_EXPORT AlmacenRegistro {
 public:
  // The file of a root, or empty when the number is not a root.
  static QString archivo(qint32 raiz);
  // "HKEY_LOCAL_MACHINE"... or empty when the number is not a root.
  static QString nombreRaiz(qint32 raiz);

  // A key path split into its levels: "\" and "/" both separate, empty
  // levels (a leading or doubled separator) are dropped.
  static QStringList partes(const QString& ruta);

  // The root's current content (empty when there is no file yet). An empty
  // root and False when the root is unknown or its file cannot be used; the
  // reason goes to `error`. The file is read every time; its parsed form is
  // reused while the bytes are the same.
  using Arbol = std::shared_ptr<const NodoRegistro>;
  static bool leer(qint32 raiz, Arbol& arbol, QString* error = nullptr);

  // Applies `cambio` to the current content under the root's lock; when it
  // returns true the result replaces the file. False (reason in `error`) when
  // the root is unknown, the lock cannot be had or the file cannot be read
  // or written; `cambio` is not called then.
  using Cambio = std::function<bool(NodoRegistro&)>;
  static bool modificar(qint32 raiz, const Cambio& cambio, QString* error = nullptr);

  // How long a change waits for another program's lock.
  static constexpr int kEsperaCandadoMs = 10000;
};
