#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include "clinica/EntornoClinica.h"

class QAction;
class QMenu;
class QPoint;
class QWidget;

// What the dental chart window asks of the rest of the program: the
// installation (user, server clock, date mask), the version picker, the
// annotation prompt, the new-state dialog, the report and the picture's
// encoding. Tests give their own.
class EntornoOdontograma : public EntornoClinica {
 public:
  // The search window over the versions listed by `sql`; the chosen key in
  // `id`, false when none was chosen.
  virtual bool ElegirVersion(clsDB& db, const QString& sql, QWidget* dueno, qint32& id);
  // The multi-line prompt; returns the text it holds when closed.
  virtual QString PedirAnotacion(const QString& titulo, const QString& texto, QWidget* dueno);
  // The dialog that adds a state to the catalogue.
  virtual void NuevoEstado(QWidget* dueno);
  // The chart's report of that version.
  virtual void Imprimir(qint32 idOdontograma, QWidget* dueno);
  // The pop-up menu at that point; the command chosen, null for none.
  virtual QAction* MostrarMenu(QMenu& menu, const QPoint& global);
  // The picture as JPEG of the best quality; false when it cannot be made.
  virtual bool CodificarJPEG(const QImage& imagen, QByteArray& bytes);
};
