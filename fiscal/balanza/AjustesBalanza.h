#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The scale's settings in the registry's "Balanza" section: the serial port
// number ("Puerto", 0 none; the options window writes it) and the first
// digits that mark a code as a label printed by a label scale
// ("PrefijoEtiqueta", prefixes separated by commas, "2" unless set: the
// digits that GS1 keeps for in-store codes, so a manufacturer's barcode is
// never taken for a label).
struct AjustesBalanza {
  static inline const QString kSeccion = QStringLiteral("Balanza");
  static inline const QString kValorPuerto = QStringLiteral("Puerto");
  static inline const QString kValorPrefijo = QStringLiteral("PrefijoEtiqueta");
  static inline const QString kPrefijoPredeterminado = QStringLiteral("2");

  qint32 puerto = 0;
  // Blank entries left out; none at all means no code is a label.
  QStringList prefijosEtiqueta{kPrefijoPredeterminado};

  bool Configurada() const { return puerto >= 1; }

  // The workstation's registry values (the defaults where none are stored).
  static AjustesBalanza Leer();
  // The prefixes of a setting's text ("2, 29" gives 2 and 29).
  static QStringList LeerPrefijos(const QString& texto);
};
