#pragma once

#include <QWidget>

#include <functional>

#include "toolkit/form_resource.h"
#include "toolkit/placement.h"

// The window of a form. It puts its frame where a `TPlacement` says and keeps that up to date.
//
// The frame's thickness is known only once the window manager has made it, if ever. So the window
// is placed twice: first with the resource's guess, then with the real thickness as soon as it is
// seen in the normal state. The same thickness serves for measuring, so a place never creeps.
class TFormWindow : public QWidget {
 public:
  TFormWindow(const TFormResource& resource, QWidget* parent);

  [[nodiscard]] const TPlacement& Placement() const { return placement_; }

  // Takes effect in `Create`.
  void SetPlacement(const TPlacement& placement) { placement_ = placement; }

  // Makes the native window, wholly on a screen; false if there is none.
  [[nodiscard]] bool Create();

  [[nodiscard]] QSize FrameSize() const { return size().grownBy(frame_margins_); }

  std::function<void()> on_resize;
  std::function<void()> on_close;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  [[nodiscard]] TWindowState State() const;
  [[nodiscard]] QRect Frame() const;
  void Place();
  void NoteFrame();
  void NoteFrameUnlessMaximizing();

  TPlacement placement_;
  QMargins frame_margins_;
  bool placed_ = false;  // with the real thickness
};
