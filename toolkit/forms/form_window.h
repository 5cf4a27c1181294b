#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "toolkit/forms/form_resource.h"
#include "toolkit/forms/placement.h"

// The window of a form. It puts its frame where a `TPlacement` says and keeps that up to date.
//
// The frame's thickness is known only once the window manager has made it, if ever. So the window
// is placed with the resource's guess, and again when it is seen in the normal state with another
// thickness, unless somebody else has chosen its size by then. The real thickness also serves for
// measuring, so a place never creeps.
class TFormWindow : public QWidget {
 public:
  TFormWindow(const TFormResource& resource, QWidget* parent);

  [[nodiscard]] const TPlacement& Placement() const { return placement_; }

  // Takes effect in `Create`.
  void SetPlacement(const TPlacement& placement) { wanted_ = placement_ = placement; }

  // Makes the native window, wholly on a screen; false if there is none.
  [[nodiscard]] bool Create();

  [[nodiscard]] QSize FrameSize() const { return size().grownBy(frame_margins_); }

  std::function<void()> on_resize;
  std::function<void()> on_close;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  [[nodiscard]] TWindowState State() const;
  [[nodiscard]] QRect Frame() const;
  void Place();
  void FollowMargins();
  [[nodiscard]] bool HasAskedSize() const;
  void NoteFrame();
  void NoteFrameUnlessMaximizing();

  TPlacement wanted_;
  TPlacement placement_;
  QMargins frame_margins_;
  bool margins_seen_ = false;  // they are no longer the guess

  // What `Place` has asked for. The sizes are forgotten once the placing is final.
  QMargins asked_margins_;
  std::vector<QSize> asked_sizes_;
};
