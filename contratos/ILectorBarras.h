#pragma once
#include <QObject>
#include <QString>

// The barcode reader of a receiving workstation. Each reading is reported
// once by LecturaOK; after a reading the data event stays off until the
// window enables it again (HabilitarDataEvent), and readings that arrive
// meanwhile wait, in order, instead of being lost.
class ILectorBarras : public QObject {
  Q_OBJECT

 public:
  explicit ILectorBarras(QObject* parent = nullptr) : QObject(parent) {}
  ~ILectorBarras() override = default;

  // The device is open and enabled.
  virtual bool DispositivoActivo() const = 0;
  // Enables the next data event; true when data events are enabled.
  virtual bool HabilitarDataEvent() = 0;

 signals:
  // The code read (the decoded label).
  void LecturaOK(const QString& resultado);
  // The device reported a read error.
  void LecturaError();
};
